/*
 * Carries out text commands on a running game and answers each with one line of JSON. `Answer`
 * splits the line with `Words`; `Run` handles the commands that report something and passes the
 * rest to `Act`, which calls the driver. Errors are thrown from any depth and caught in `Answer`,
 * so a bad command gives an answer too. Journal entries gather in `_heard` between commands until
 * "heard" takes them.
 */
#include "Console.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "Reports.h"
#include "engine/platform/Application.h"
#include "engine/platform/Parse.h"

namespace playtest {

using namespace engine;

/// The words of one command, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : _in(line) {}

    // Skips blanks to find out, so it moves the stream and can't be const. `Next` skips them
    // anyway and loses nothing by it.
    bool IsEmpty() { return (_in >> std::ws).eof(); }

    std::string Next() {
        std::string word;
        if (!(_in >> word)) throw Error("The command is incomplete");
        return word;
    }

    // `Next` drops the blanks in front and throws if nothing is left; the remainder is added as it
    // stands. From "tap Play  now" this gives "Play  now", with both inner spaces.
    std::string Rest() {
        std::string rest = Next();
        if (std::string more; std::getline(_in, more)) rest += more;
        return rest;
    }

    template <class T>
    T Number() {
        const std::string word = Next();
        if (const auto number = ParseNumber<T>(word)) return *number;
        throw Error("\"{}\" is not a suitable number", word);
    }

    // For an optional last argument. Only a missing one gives zero; a word that is not a number
    // still throws.
    template <class T>
    T NumberOrZero() {
        return IsEmpty() ? T{} : Number<T>();
    }

    // Braces guarantee evaluation from left to right, so x is read before y. The arguments of a
    // function call would have no such order.
    Vec2 Point() { return Vec2{Number<float>(), Number<float>()}; }

private:
    std::istringstream _in;
};

Console::Console(const app::GameOptions& options, int framesPerSecond) {
    // Listens before the launch, so that entries recorded while the game starts are kept for the
    // first "heard".
    Journal::OnRecorded.Add(this, [this](const JournalEntry& entry) { _heard.push_back(entry); });
    _driver.Launch(options, framesPerSecond);
    _driver.Step();
}

std::string Console::Answer(const std::string& line) {
    Json answer = {{"ok", true}};
    try {
        Words words(line);
        answer.update(Run(words));
    } catch (const std::exception& error) {
        // Replaces the whole object, so a failed command has no part of a report in it.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    _hasQuit = Application::IsQuitting();
    // This is outside the `try`, so it must not throw on text that is not valid UTF-8: such bytes
    // are replaced. The indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Console::Run(Words& words) {
    const std::string command = words.Next();
    if (command == "screen") return ScreenReport();
    if (command == "state") return StateReport();
    if (command == "race") return RaceReport();
    // Leaves an empty list behind, so an entry is reported once.
    if (command == "heard") return HeardReport(std::exchange(_heard, {}));
    Act(command, words);
    return Json::object();
}

// Where a call needs several words, the earlier ones are read in statements of their own, because
// C++ does not fix the order in which arguments are evaluated. Words left over after the last
// argument are ignored.
void Console::Act(const std::string& command, Words& words) {
    if (command == "wait") {
        _driver.Wait(words.Number<double>());
    } else if (command == "until") {
        const std::string name = words.Next();
        _driver.WaitFor(name, words.Number<double>());
    } else if (command == "tap") {
        _driver.Tap(words.Rest());
    } else if (command == "drag") {
        const std::string from = words.Next();
        _driver.Drag(from, words.Next());
    } else if (command == "down") {
        const Vec2 point = words.Point();
        _driver.FingerDown(point, words.NumberOrZero<int>());
    } else if (command == "move") {
        const Vec2 point = words.Point();
        _driver.FingerMove(point, words.NumberOrZero<int>());
    } else if (command == "up") {
        _driver.FingerUp(words.NumberOrZero<int>());
    } else if (command == "key") {
        const std::string key = words.Next();
        _driver.PressKey(key, words.NumberOrZero<double>());
    } else if (command == "type") {
        _driver.Type(words.Rest());
    } else if (command == "focus") {
        const std::string state = words.Next();
        if (state != "on" && state != "off") throw Error("The focus is either on or off");
        _driver.SetFocus(state == "on");
    } else if (command == "shot") {
        _driver.Shoot(words.Rest());
    } else if (command == "quit") {
        Application::Quit();
    } else {
        throw Error("There is no command \"{}\"", command);
    }
}

}  // namespace playtest
