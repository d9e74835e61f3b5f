# The libraries that every module may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE glm::glm fmt::fmt nlohmann_json::nlohmann_json Boost::headers)

# Sets `variable` to the sources under `folder`; a new file is picked up by the next build.
function(kestrel_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library made of the folder of the same name, built on the libraries that follow.
function(kestrel_module name)
    string(REPLACE _tools "" folder ${name})  # "debug" is a keyword of target_link_libraries
    kestrel_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
endfunction()

# A program made of the sources under `folder`.
function(kestrel_program name folder)
    kestrel_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
