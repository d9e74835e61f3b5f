#pragma once

// All that a type's own header needs in order to list its fields or enumerators:
//
//     enum class Weather { Sun, Snow };
//     BOOST_DESCRIBE_ENUM(Weather, Sun, Snow)
//
//     struct City { std::string name; Weather weather = Weather::Sun; };
//     BOOST_DESCRIBE_STRUCT(City, (), (name, weather))
//
// The middle argument lists described bases. Inside a class, an enumeration takes BOOST_DESCRIBE_NESTED_ENUM.
// `Kind` in Type.h tells which types a field may have.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
