// The keystroke notation, and the environment's key interpreter fed with the parsed keys.
#include "fuzzsupport.h"
#include "ide/ui/keyinterpreter.h"
#include "platform/keys.h"
#include "vbrt/error.h"

namespace {

class Host : public ide::KeyInterpreter::Host {
public:
    std::vector<ide::MenuItem> MenuBar() override { return ide::DefaultMenuBar(); }
    std::vector<ide::MenuItem> SystemMenu() override { return ide::DefaultSystemMenu(); }
    void Run(const ide::MenuItem&) override {}
    // Claims keys whose code is divisible by three, so that the interpreter meets both answers:
    // code 66 is taken by the dialog, code 67 is not.
    bool DialogKey(const ide::Key& key) override { return key.code % 3 == 0; }
    void WindowKey(const ide::Key&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Bytes(data, size);
    // Escaped text parses back to its characters, one stroke each.
    std::vector<platform::keys::Stroke> typed =
        platform::keys::Parse(platform::keys::EscapeSendKeys(text));
    std::string back;
    for (const platform::keys::Stroke& s : typed) {
        back += s.text;
    }
    bool printable = true;
    for (char c : text) {
        // The cast makes bytes from 0x80 up count as printable; a plain char may be negative and
        // would fail the comparison.
        printable = printable && static_cast<unsigned char>(c) >= 0x20;
    }
    fuzz::Check(!printable || back == text, "escaped text does not type back");

    std::vector<platform::keys::Stroke> strokes;
    try {
        strokes = platform::keys::Parse(text);
    } catch (const vbrt::VbError& e) {
        // Text that is not valid notation may raise error 5 and no other, and then there are no
        // strokes to feed.
        fuzz::Check(e.number() == 5, "keys: unexpected error");
        return 0;
    }
    Host host;
    ide::KeyInterpreter keys(host);
    for (const platform::keys::Stroke& s : strokes) {
        // A stroke carries one character or none here: text of any other length is passed as NUL.
        keys.Press(ide::Key{s.key, s.shift, s.ctrl, s.alt, s.text.size() == 1 ? s.text[0] : '\0'});
    }
    keys.CloseMenu();
    return 0;
}
