/*
 * Turns the JSON text of one UI package into a Package, or into a logged error and null.
 * ReadPackage makes one Reader, which parses the text, checks the header fields and then descends
 * through components, children, controllers, transitions and images, filling the plain definition
 * structs on the way. The small field readers check kind and range before they write, and leave
 * the target's default alone when a key is absent. Fail records the problem and its path in
 * m_Error, and the false or null that follows unwinds the descent, so a Package is built only from
 * a document that passed completely.
 */
#include "Toolkit/PackageReader.h"

#include "Engine/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <initializer_list>
#include <set>

namespace Kestrola::Vexo::Toolkit {

namespace {

using Json = nlohmann::ordered_json;

// This is 16 * 1048576 = 16777216 bytes. Read tests it before parsing, so an oversized text never
// costs a parse tree.
constexpr size_t MaxFileBytes = 16u << 20;
// Applies to each list or object taken through Array or Object, not to the document's total: two
// components may have 10000 children each.
constexpr size_t MaxItems = 10000;
constexpr size_t MaxNameLength = 256;
constexpr size_t MaxTextLength = 65536;
// Counts how many levels of "items" may stand inside one another. It bounds the recursion between
// ReadChildren and ReadChild, which has no other limit.
constexpr int MaxListNesting = 4;
// Up to 1e6 neighbouring float values lie at most 0.0625 apart, so accepted positions still
// resolve fractions of a unit.
constexpr float MaxCoordinate = 1e6f;

// Pairs the spelling used in the file with its value, for Enum to search. Keep N equal to the
// number of entries: too large an N compiles, but leaves a null name at the end that Enum would
// compare a string with.
template <typename E, size_t N>
using Names = std::array<std::pair<const char*, E>, N>;

constexpr Names<ChildType, 8> ChildTypes{{{"graph", ChildType::Graph},
                                          {"image", ChildType::Image},
                                          {"text", ChildType::Text},
                                          {"loader", ChildType::Loader},
                                          {"component", ChildType::Component},
                                          {"list", ChildType::List},
                                          {"group", ChildType::Group},
                                          {"line", ChildType::Line}}};
constexpr Names<ComponentKind, 3> Kinds{
    {{"component", ComponentKind::Component}, {"button", ComponentKind::Button}, {"progressBar", ComponentKind::ProgressBar}}};
constexpr Names<Overflow, 3> Overflows{
    {{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden}, {"scroll", Overflow::Scroll}}};
constexpr Names<ButtonMode, 3> Modes{
    {{"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}}};
constexpr Names<GraphShape, 2> Shapes{{{"none", GraphShape::None}, {"rect", GraphShape::Rect}}};
constexpr Names<LoaderFill, 3> Fills{
    {{"none", LoaderFill::None}, {"scale", LoaderFill::Scale}, {"scaleFree", LoaderFill::ScaleFree}}};
constexpr Names<HAlign, 3> HAligns{{{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}}};
constexpr Names<VAlign, 3> VAligns{{{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}}};
constexpr Names<AutoSize, 3> AutoSizes{
    {{"none", AutoSize::None}, {"both", AutoSize::Both}, {"height", AutoSize::Height}}};
constexpr Names<ListLayout, 4> Layouts{{{"column", ListLayout::Column},
                                        {"row", ListLayout::Row},
                                        {"flowHorizontal", ListLayout::FlowHorizontal},
                                        {"flowVertical", ListLayout::FlowVertical}}};
// Maps names to points instead of enum values, so Enum can fill relation.anchor directly. x runs
// from 0 at the left to 1 at the right and y from 0 at the top to 1 at the bottom, so "bottom"
// gives (0.5, 1).
constexpr Names<Vec2, 9> Anchors{{{"topLeft", {0, 0}},
                                   {"top", {0.5f, 0}},
                                   {"topRight", {1, 0}},
                                   {"left", {0, 0.5f}},
                                   {"center", {0.5f, 0.5f}},
                                   {"right", {1, 0.5f}},
                                   {"bottomLeft", {0, 1}},
                                   {"bottom", {0.5f, 1}},
                                   {"bottomRight", {1, 1}}}};
// Exists only for parsing: ReadChild splits it into the two flags stretchX and stretchY of the
// relation.
enum class Stretch { None, Width, Height, Both };
constexpr Names<Stretch, 4> Stretches{
    {{"none", Stretch::None}, {"width", Stretch::Width}, {"height", Stretch::Height}, {"both", Stretch::Both}}};
constexpr Names<SelectionMode, 2> Selections{{{"none", SelectionMode::None}, {"single", SelectionMode::Single}}};
constexpr Names<ArtShape, 5> ArtShapes{{{"rect", ArtShape::Rect},
                                        {"roundRect", ArtShape::RoundRect},
                                        {"circle", ArtShape::Circle},
                                        {"diamond", ArtShape::Diamond},
                                        {"banner", ArtShape::Banner}}};
constexpr Names<ArtGradient, 4> Gradients{{{"none", ArtGradient::None},
                                           {"vertical", ArtGradient::Vertical},
                                           {"horizontal", ArtGradient::Horizontal},
                                           {"radial", ArtGradient::Radial}}};

// Checks one JSON document against the package format and builds the definitions. The
// first problem found is kept (with where it is) and stops the reading.
class Reader {
public:
    // The folder is copied, but files is held by reference and must outlive the Reader. Use a new
    // Reader for each document: m_Error is never cleared, so an error left from one would make the
    // next Read fail as well.
    Reader(std::string folder, const PackedFiles& files) : m_Folder(std::move(folder)), m_Files(files) {}

    PackagePtr Read(std::string_view text);
    const std::string& Error() const { return m_Error; }

private:
    // Returns false in every case, so a check can end with "return Fail(...)". Later calls don't
    // overwrite the first message, which lets a caller add a general complaint after a helper has
    // already stored the exact one.
    bool Fail(const std::string& at, const std::string& what)
    {
        if (m_Error.empty())
            m_Error = (at.empty() ? std::string() : at + ": ") + what;
        return false;
    }

    // Refuses a key that is in none of the given sets, so a misspelt field is reported instead of
    // silently leaving a default in place. obj must already be known to be an object, because
    // asking an array's iterator for its key throws.
    bool Keys(const Json& obj, std::initializer_list<std::initializer_list<const char*>> allowed, const std::string& at)
    {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const auto& set : allowed)
                for (const char* key : set)
                    known = known || it.key() == key;
            if (!known)
                return Fail(at, "unknown field \"" + it.key() + "\"");
        }
        return true;
    }

    // The pointer leads into the parsed document and is good only while Read holds it. A key that
    // is present with the value null is still found, so it fails the type checks and doesn't count
    // as absent.
    static const Json* Find(const Json& obj, const char* key)
    {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    // An absent key counts as success and leaves out untouched, so the caller's default stands.
    // The same rule holds for the other field readers; where a field is required, the caller tests
    // for it separately.
    bool Number(const Json& obj, const char* key, float& out, float min, float max, const std::string& at)
    {
        const Json* v = Find(obj, key);
        if (!v)
            return true;
        if (!v->is_number())
            return Fail(at + "." + key, "a number is expected");
        // The range is tested in double, before narrowing: 1.00000001 is refused for a limit of 1,
        // although as a float it would round to 1. The finite test stands on its own because a NaN
        // would fail neither comparison.
        double d = v->get<double>();
        if (!std::isfinite(d) || d < min || d > max)
            return Fail(at + "." + key, "out of range");
        out = static_cast<float>(d);
        return true;
    }

    // Accepts only numbers written as integers: 2 passes, while 2.0 is stored as a floating-point
    // number and is refused.
    bool Integer(const Json& obj, const char* key, int& out, int min, int max, const std::string& at)
    {
        const Json* v = Find(obj, key);
        if (!v)
            return true;
        if (!v->is_number_integer())
            return Fail(at + "." + key, "a whole number is expected");
        auto i = v->get<int64_t>();
        // A value above the int64_t range turns negative when converted. With min -1 and max 2,
        // 18446744073709551615 would arrive as -1 and pass the test below, so the unsigned value
        // is compared first.
        if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(max))
            return Fail(at + "." + key, "out of range");
        if (i < min || i > max)
            return Fail(at + "." + key, "out of range");
        out = static_cast<int>(i);
        return true;
    }

    // Leaves out empty when the key is absent, so that "not given" stays distinct from a given 0.
    // The value passes through a float whatever T is.
    template <typename T>
    bool OptionalNumber(const Json& obj, const char* key, std::optional<T>& out, float min, float max,
                        const std::string& at)
    {
        if (!Find(obj, key))
            return true;
        float v = 0;
        if (!Number(obj, key, v, min, max, at))
            return false;
        out = v;
        return true;
    }

    bool Bool(const Json& obj, const char* key, bool& out, const std::string& at)
    {
        const Json* v = Find(obj, key);
        if (!v)
            return true;
        if (!v->is_boolean())
            return Fail(at + "." + key, "true or false is expected");
        out = v->get<bool>();
        return true;
    }

    // The length is counted in bytes, so a letter outside ASCII uses up two or more of maxLength.
    // The text is copied, because the parsed document is gone once Read returns.
    bool String(const Json& obj, const char* key, std::string& out, size_t maxLength, const std::string& at)
    {
        const Json* v = Find(obj, key);
        if (!v)
            return true;
        if (!v->is_string())
            return Fail(at + "." + key, "a string is expected");
        const auto& s = v->get_ref<const std::string&>();
        if (s.size() > maxLength)
            return Fail(at + "." + key, "too long");
        out = s;
        return true;
    }

    // An empty string in the file still sets out; only a missing key leaves it without a value.
    bool OptionalString(const Json& obj, const char* key, std::optional<std::string>& out, const std::string& at)
    {
        if (!Find(obj, key))
            return true;
        std::string s;
        if (!String(obj, key, s, MaxTextLength, at))
            return false;
        out = std::move(s);
        return true;
    }

    // Looks the string up in the table by exact, case-sensitive comparison. An empty string
    // matches no entry and is an error, unlike a missing key, which keeps the value out already
    // has. E need not be an enum: the anchors use Vec2.
    template <typename E, size_t N>
    bool Enum(const Json& obj, const char* key, E& out, const Names<E, N>& names, const std::string& at)
    {
        std::string s;
        if (!Find(obj, key))
            return true;
        if (!String(obj, key, s, MaxNameLength, at))
            return false;
        for (const auto& [name, value] : names)
            if (s == name) {
                out = value;
                return true;
            }
        return Fail(at + "." + key, "unknown value \"" + s + "\"");
    }

    // Takes exactly 7 or 9 characters, so the short "#rgb" form is refused. out is written only
    // after the last digit has been checked.
    bool ParseColor(const Json& v, Color& out, const std::string& at)
    {
        if (!v.is_string())
            return Fail(at, "a colour \"#rrggbb\" or \"#rrggbbaa\" is expected");
        const auto& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return Fail(at, "a colour \"#rrggbb\" or \"#rrggbbaa\" is expected");
        // Alpha starts at 255, so "#rrggbb" comes out opaque; with nine characters the last two
        // digits overwrite it.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 1; i < s.size(); ++i) {
            char c = s[i];
            int nibble = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (nibble < 0)
                return Fail(at, "a colour \"#rrggbb\" or \"#rrggbbaa\" is expected");
            size_t b = (i - 1) / 2;
            // The first digit of a pair sets the high half and clears the rest, and the second
            // fills in the low half. For "#ff8000", i = 3 puts 8 << 4 = 128 in bytes[1] and i = 4
            // ors in 0, which gives 255, 128, 0 and alpha 255.
            bytes[b] = static_cast<uint8_t>(((i - 1) % 2 == 0) ? nibble << 4 : bytes[b] | nibble);
        }
        out = Color::FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
        return true;
    }

    bool ColorField(const Json& obj, const char* key, Color& out, const std::string& at)
    {
        const Json* v = Find(obj, key);
        return !v || ParseColor(*v, out, at + "." + key);
    }

    // Parses into a local colour first, so out gets a value only when the text is valid.
    bool OptionalColor(const Json& obj, const char* key, std::optional<Color>& out, const std::string& at)
    {
        const Json* v = Find(obj, key);
        if (!v)
            return true;
        Color c;
        if (!ParseColor(*v, c, at + "." + key))
            return false;
        out = c;
        return true;
    }

    // The order of the tests matters: v[0] and v[1] may be read only once v is known to be an
    // array of two. Both numbers share one range.
    bool ParsePair(const Json& v, Vec2& out, float min, float max, const std::string& at)
    {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            return Fail(at, "two numbers [a, b] are expected");
        double a = v[0].get<double>(), b = v[1].get<double>();
        if (!std::isfinite(a) || !std::isfinite(b) || a < min || a > max || b < min || b > max)
            return Fail(at, "out of range");
        out = {static_cast<float>(a), static_cast<float>(b)};
        return true;
    }

    bool Pair(const Json& obj, const char* key, Vec2& out, float min, float max, const std::string& at)
    {
        const Json* v = Find(obj, key);
        return !v || ParsePair(*v, out, min, max, at + "." + key);
    }

    bool OptionalPair(const Json& obj, const char* key, std::optional<Vec2>& out, float min, float max,
                      const std::string& at)
    {
        const Json* v = Find(obj, key);
        if (!v)
            return true;
        Vec2 p;
        if (!ParsePair(*v, p, min, max, at + "." + key))
            return false;
        out = p;
        return true;
    }

    // Null means either that the key is absent, which is no error, or that Fail has been called. A
    // caller for which the list is optional must therefore check m_Error before it reports
    // success.
    const Json* Array(const Json& obj, const char* key, const std::string& at)
    {
        const Json* v = Find(obj, key);
        if (!v)
            return nullptr;
        if (!v->is_array()) {
            Fail(at + "." + key, "a list is expected");
            return nullptr;
        }
        if (v->size() > MaxItems) {
            Fail(at + "." + key, "too many entries");
            return nullptr;
        }
        return v;
    }

    // Has the same two meanings of null as Array.
    const Json* Object(const Json& obj, const char* key, const std::string& at)
    {
        const Json* v = Find(obj, key);
        if (!v)
            return nullptr;
        if (!v->is_object()) {
            Fail(at + "." + key, "an object is expected");
            return nullptr;
        }
        if (v->size() > MaxItems) {
            Fail(at + "." + key, "too many entries");
            return nullptr;
        }
        return v;
    }

    bool ItemName(const std::string& name, const std::string& at)
    {
        if (name.empty() || name.size() > MaxNameLength)
            return Fail(at, "an item name must have 1 to 256 characters");
        return true;
    }

    // In these methods "at" is the path of obj within the document, such as
    // "components.Main.children[2]", and is used only for messages. On false the target may be
    // half filled; the callers drop it instead of adding it to their list.
    bool ReadComponents(const Json& obj, std::vector<ComponentDef>& out, const std::string& at);
    bool ReadComponent(const std::string& name, const Json& obj, ComponentDef& def, const std::string& at);
    bool ReadChildren(const Json& list, std::vector<ChildDef>& out, int listDepth, const std::string& at);
    bool ReadChild(const Json& obj, ChildDef& def, int listDepth, const std::string& at);
    bool ReadController(const Json& obj, ControllerDef& def, const std::string& at);
    bool ReadTransition(const Json& obj, TransitionDef& def, const std::string& at);
    bool ReadStep(const Json& obj, TransitionStep& step, const std::string& at);
    bool ReadImages(const Json& obj, std::vector<ImageDef>& out, const std::string& at);
    bool ReadImage(const std::string& name, const Json& obj, ImageDef& def, const std::string& at);
    bool ReadArt(const Json& obj, ArtSpec& art, const std::string& at);
    bool ReadItems(const Json& obj, std::vector<ComponentDef>& components, std::vector<ImageDef>& images,
                   const std::string& at);

    std::string m_Folder;
    const PackedFiles& m_Files;
    std::string m_Error;
};

// The parsed document lives only in this call. What the Package needs is copied or moved into
// definitions, so no pointer into the JSON may be stored in them.
PackagePtr Reader::Read(std::string_view text)
{
    if (text.size() > MaxFileBytes) {
        Fail("", "the file is larger than 16 MB");
        return nullptr;
    }
    // The last argument turns exceptions off: bad syntax gives a discarded value instead of a
    // throw. Later code tests a value's type before it converts, for the same reason.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        Fail("", "not valid JSON");
        return nullptr;
    }
    if (!doc.is_object()) {
        Fail("", "the top level must be an object");
        return nullptr;
    }
    // No separate test for missing fields is needed here. A missing format or name stays empty and
    // a missing version stays 0, and the checks below refuse each of these.
    std::string format, name;
    int version = 0;
    if (!Keys(doc, {{"format", "version", "name", "components", "images", "branches"}}, "") ||
        !String(doc, "format", format, MaxNameLength, "") || !Integer(doc, "version", version, 0, 1000, "") ||
        !String(doc, "name", name, MaxNameLength, ""))
        return nullptr;
    if (format != "vexo-ui-package") {
        Fail("format", "must be \"vexo-ui-package\"");
        return nullptr;
    }
    if (version != 1) {
        Fail("version", "must be 1");
        return nullptr;
    }
    if (name.empty() || name.find('/') != std::string::npos) {
        Fail("name", "a package name is not empty and has no '/'");
        return nullptr;
    }
    std::vector<ComponentDef> components;
    std::vector<ImageDef> images;
    if (!ReadItems(doc, components, images, ""))
        return nullptr;
    std::map<std::string, BranchDef> branches;
    if (const Json* b = Object(doc, "branches", "")) {
        for (auto it = b->begin(); it != b->end(); ++it) {
            std::string at = "branches." + it.key();
            if (!ItemName(it.key(), at))
                return nullptr;
            // The object test has to come before Keys, which needs an object to walk.
            if (!it->is_object()) {
                Fail(at, "an object is expected");
                return nullptr;
            }
            if (!Keys(*it, {{"components", "images"}}, at))
                return nullptr;
            BranchDef branch;
            if (!ReadItems(*it, branch.components, branch.images, at))
                return nullptr;
            branches.emplace(it.key(), std::move(branch));
        }
    }
    // Catches a "branches" value that isn't an object or is too large: Object returned null, the
    // block above was skipped, and only m_Error tells this from a package without branches.
    if (!m_Error.empty())
        return nullptr;
    return std::make_shared<Package>(name, std::move(components), std::move(images), std::move(branches));
}

// Serves the package itself, with an empty path, and each of its branches. It reads into the
// caller's own vectors, so the same item name may occur both in the package and in a branch, which
// is how a branch replaces an item.
bool Reader::ReadItems(const Json& obj, std::vector<ComponentDef>& components, std::vector<ImageDef>& images,
                       const std::string& at)
{
    // Keeps a leading dot out of top-level paths: these give "components.Main", while a branch
    // "de" gives "branches.de.components.Main".
    std::string prefix = at.empty() ? "" : at + ".";
    if (const Json* c = Object(obj, "components", at); c && !ReadComponents(*c, components, prefix + "components"))
        return false;
    if (const Json* i = Object(obj, "images", at); i && !ReadImages(*i, images, prefix + "images"))
        return false;
    // Components and images are looked up by the same item names, so one name may not stand for
    // both. The test runs after both lists are filled and covers just this one set of items.
    for (const auto& image : images)
        for (const auto& component : components)
            if (component.name == image.name)
                return Fail(prefix + "images." + image.name, "a component has the same name");
    return m_Error.empty();
}

// The JSON type keeps keys in file order and push_back preserves it, which gives
// Package::ItemNames its order. Switching to nlohmann's default type would sort the items by name.
bool Reader::ReadComponents(const Json& obj, std::vector<ComponentDef>& out, const std::string& at)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        ComponentDef def;
        if (!ReadComponent(it.key(), *it, def, at + "." + it.key()))
            return false;
        out.push_back(std::move(def));
    }
    return true;
}

// Button and progress bar fields are accepted for each kind of component, since one key set serves
// them all; kind is not consulted here.
bool Reader::ReadComponent(const std::string& name, const Json& obj, ComponentDef& def, const std::string& at)
{
    if (!ItemName(name, at))
        return false;
    if (!obj.is_object())
        return Fail(at, "an object is expected");
    def.name = name;
    if (!Keys(obj, {{"size", "kind", "opaque", "overflow", "controllers", "children", "transitions", "mode", "title",
                     "icon", "min", "max", "value"}},
              at) ||
        !Pair(obj, "size", def.size, 0, MaxCoordinate, at) || !Enum(obj, "kind", def.kind, Kinds, at) ||
        !Bool(obj, "opaque", def.opaque, at) || !Enum(obj, "overflow", def.overflow, Overflows, at) ||
        !Enum(obj, "mode", def.mode, Modes, at) || !String(obj, "title", def.title, MaxTextLength, at) ||
        !String(obj, "icon", def.icon, MaxTextLength, at) || !Number(obj, "min", def.min, -MaxCoordinate, MaxCoordinate, at) ||
        !Number(obj, "max", def.max, -MaxCoordinate, MaxCoordinate, at) ||
        !Number(obj, "value", def.value, -MaxCoordinate, MaxCoordinate, at))
        return false;
    if (const Json* list = Array(obj, "controllers", at)) {
        for (size_t i = 0; i < list->size(); ++i) {
            ControllerDef c;
            if (!ReadController((*list)[i], c, at + ".controllers[" + std::to_string(i) + "]"))
                return false;
            def.controllers.push_back(std::move(c));
        }
    }
    // Depth 0 means that these children are in no list. The depth starts afresh for each
    // component.
    if (const Json* list = Array(obj, "children", at); list && !ReadChildren(*list, def.children, 0, at + ".children"))
        return false;
    if (const Json* list = Array(obj, "transitions", at)) {
        for (size_t i = 0; i < list->size(); ++i) {
            TransitionDef t;
            if (!ReadTransition((*list)[i], t, at + ".transitions[" + std::to_string(i) + "]"))
                return false;
            def.transitions.push_back(std::move(t));
        }
    }
    // An optional list of the wrong type was merely skipped above, so its error shows only here.
    // This has to come before the checks below, which need complete lists of controllers and
    // children.
    if (!m_Error.empty())
        return false;
    // Gears and groups refer to what the component itself has.
    for (const auto& child : def.children) {
        if (child.gear) {
            auto c = std::find_if(def.controllers.begin(), def.controllers.end(),
                                  [&](const ControllerDef& cd) { return cd.name == child.gear->controller; });
            if (c == def.controllers.end())
                return Fail(at + ".children." + child.name, "gear names no controller of the component");
        }
        if (!child.group.empty()) {
            // This search runs after the children have been read, so a child may name a group that
            // comes later in the list. The type is compared too, because a child of another type
            // may have the same name.
            auto g = std::find_if(def.children.begin(), def.children.end(),
                                  [&](const ChildDef& cd) { return cd.type == ChildType::Group && cd.name == child.group; });
            if (g == def.children.end())
                return Fail(at + ".children." + child.name, "group names no group of the component");
        }
    }
    return true;
}

// Used for a component's children and for the items placed in a list. The index goes into the path
// since a child's name is optional.
bool Reader::ReadChildren(const Json& list, std::vector<ChildDef>& out, int listDepth, const std::string& at)
{
    for (size_t i = 0; i < list.size(); ++i) {
        ChildDef child;
        if (!ReadChild(list[i], child, listDepth, at + "[" + std::to_string(i) + "]"))
            return false;
        out.push_back(std::move(child));
    }
    return true;
}

// Works in two passes: the switch checks the allowed keys and reads what belongs to the type, then
// the fields shared between types are read. The key check must come first, because the second pass
// reads fields such as "src" without looking at the type.
bool Reader::ReadChild(const Json& obj, ChildDef& def, int listDepth, const std::string& at)
{
    if (!obj.is_object())
        return Fail(at, "an object is expected");
    // Tested on its own because Enum accepts a missing key, and the child would then silently
    // become a Graph, the default in ChildDef.
    if (!Find(obj, "type"))
        return Fail(at, "a child needs a type");
    if (!Enum(obj, "type", def.type, ChildTypes, at) || !String(obj, "name", def.name, MaxNameLength, at))
        return false;
    // Must be static: an initializer_list only points at its array, and the copies passed to Keys
    // point at the same one.
    static constexpr std::initializer_list<const char*> common{
        "type", "name", "xy", "size", "scale", "pivot", "alpha", "visible", "touchable", "grayed", "group", "gear",
        "color", "anchor", "stretch"};
    switch (def.type) {
    case ChildType::Graph:
        if (!Keys(obj, {common, {"shape", "lineSize", "lineColor"}}, at) || !Enum(obj, "shape", def.shape, Shapes, at) ||
            !Number(obj, "lineSize", def.lineSize, 0, 1000, at) || !ColorField(obj, "lineColor", def.lineColor, at))
            return false;
        break;
    case ChildType::Image:
        if (!Keys(obj, {common, {"src", "brightness", "contrast", "saturation"}}, at))
            return false;
        break;
    case ChildType::Loader:
        if (!Keys(obj, {common, {"src", "fill", "autoSize", "brightness", "contrast", "saturation"}}, at) ||
            !Enum(obj, "fill", def.fill, Fills, at) || !Bool(obj, "autoSize", def.autoSize, at))
            return false;
        break;
    case ChildType::Text:
        // "autoSize" is a name here but true or false on a loader, so the two forms are read into
        // separate members.
        if (!Keys(obj, {common, {"text", "fontSize", "align", "valign", "autoSize", "singleLine", "lineSpacing"}}, at) ||
            !String(obj, "text", def.text, MaxTextLength, at) || !Number(obj, "fontSize", def.fontSize, 1, 512, at) ||
            !Enum(obj, "align", def.align, HAligns, at) || !Enum(obj, "valign", def.valign, VAligns, at) ||
            !Enum(obj, "autoSize", def.textAutoSize, AutoSizes, at) || !Bool(obj, "singleLine", def.singleLine, at) ||
            !Number(obj, "lineSpacing", def.lineSpacing, -512, 512, at))
            return false;
        break;
    case ChildType::Component:
        if (!Keys(obj, {common, {"src", "title", "icon", "selected", "value", "max"}}, at) ||
            !OptionalString(obj, "title", def.title, at) || !OptionalString(obj, "icon", def.icon, at) ||
            !OptionalNumber(obj, "value", def.value, -MaxCoordinate, MaxCoordinate, at) ||
            !OptionalNumber(obj, "max", def.max, -MaxCoordinate, MaxCoordinate, at))
            return false;
        // The field is set only if the key is present, so that an instance which says nothing
        // about it differs from one that says false.
        if (Find(obj, "selected")) {
            bool selected = false;
            if (!Bool(obj, "selected", selected, at))
                return false;
            def.selected = selected;
        }
        if (!Find(obj, "src"))
            return Fail(at, "a component child needs a src");
        break;
    case ChildType::List: {
        // Set before the key is read, so a list without "overflow" scrolls, whereas ChildDef
        // itself starts as Visible.
        def.overflow = Overflow::Scroll;
        if (!Keys(obj, {common, {"overflow", "layout", "lineGap", "columnGap", "lineItemCount", "defaultItem",
                                 "selection", "items"}},
                  at) ||
            !Enum(obj, "overflow", def.overflow, Overflows, at) || !Enum(obj, "layout", def.list.layout, Layouts, at) ||
            !Number(obj, "lineGap", def.list.lineGap, -MaxCoordinate, MaxCoordinate, at) ||
            !Number(obj, "columnGap", def.list.columnGap, -MaxCoordinate, MaxCoordinate, at) ||
            !Integer(obj, "lineItemCount", def.list.lineItemCount, 0, 10000, at) ||
            !String(obj, "defaultItem", def.list.defaultItem, MaxTextLength, at) ||
            !Enum(obj, "selection", def.list.selection, Selections, at))
            return false;
        if (const Json* items = Array(obj, "items", at)) {
            // Lists at depths 0 to 3 may hold items, which are then read at depths 1 to 4. A list
            // at depth 4 may still exist, but an "items" array in it is refused, even an empty
            // one.
            if (listDepth >= MaxListNesting)
                return Fail(at + ".items", "lists nest too deep");
            if (!ReadChildren(*items, def.list.items, listDepth + 1, at + ".items"))
                return false;
        }
        break;
    }
    case ChildType::Group:
        if (!Keys(obj, {common}, at))
            return false;
        break;
    case ChildType::Line: {
        if (!Keys(obj, {common, {"lineWidth", "points", "smooth"}}, at) ||
            !Number(obj, "lineWidth", def.lineWidth, 0, 1000, at) || !Bool(obj, "smooth", def.smooth, at))
            return false;
        if (const Json* points = Array(obj, "points", at)) {
            for (size_t i = 0; i < points->size(); ++i) {
                Vec2 p;
                if (!ParsePair((*points)[i], p, -MaxCoordinate, MaxCoordinate, at + ".points[" + std::to_string(i) + "]"))
                    return false;
                def.points.push_back(p);
            }
        }
        break;
    }
    }
    // A bad "items" or "points" value made Array return null and the switch carried on, so the
    // error is picked up here.
    if (!m_Error.empty())
        return false;
    // Keys has already refused "src" and the filter fields for types that don't have them, so for
    // those these reads find nothing and leave the defaults.
    if (!String(obj, "src", def.src, MaxTextLength, at) || !Pair(obj, "xy", def.position, -MaxCoordinate, MaxCoordinate, at) ||
        !OptionalPair(obj, "size", def.size, 0, MaxCoordinate, at) || !Pair(obj, "scale", def.scale, -100, 100, at) ||
        !Pair(obj, "pivot", def.pivot, -10, 10, at) || !Number(obj, "alpha", def.alpha, 0, 1, at) ||
        !Bool(obj, "visible", def.visible, at) || !Bool(obj, "touchable", def.touchable, at) ||
        !Bool(obj, "grayed", def.grayed, at) || !String(obj, "group", def.group, MaxNameLength, at) ||
        !OptionalColor(obj, "color", def.color, at) || !Enum(obj, "anchor", def.relation.anchor, Anchors, at) ||
        !Number(obj, "brightness", def.filter.brightness, -1, 1, at) ||
        !Number(obj, "contrast", def.filter.contrast, -1, 1, at) ||
        !Number(obj, "saturation", def.filter.saturation, -1, 1, at))
        return false;
    Stretch stretch = Stretch::None;
    if (!Enum(obj, "stretch", stretch, Stretches, at))
        return false;
    // "width" gives true and false, "both" gives true twice, and a missing key gives false twice.
    def.relation.stretchX = stretch == Stretch::Width || stretch == Stretch::Both;
    def.relation.stretchY = stretch == Stretch::Height || stretch == Stretch::Both;
    if (const Json* gear = Find(obj, "gear")) {
        std::string gat = at + ".gear";
        if (!gear->is_object())
            return Fail(gat, "an object is expected");
        DisplayGear g;
        if (!Keys(*gear, {{"controller", "pages"}}, gat) || !String(*gear, "controller", g.controller, MaxNameLength, gat))
            return false;
        // Here null is an error in both of its meanings. If Array has already stored a more exact
        // message, the Fail below doesn't replace it.
        const Json* pages = Array(*gear, "pages", gat);
        if (!pages)
            return Fail(gat, "a gear needs its pages");
        for (const auto& p : *pages) {
            // The type test comes first because the conversions after it need an integer. The
            // limit of 10000 makes the later cast to int lossless.
            if (!p.is_number_integer() || p.get<int64_t>() < 0 || p.get<int64_t>() > 10000 ||
                (p.is_number_unsigned() && p.get<uint64_t>() > 10000))
                return Fail(gat + ".pages", "page indices are whole numbers from 0");
            g.pages.push_back(static_cast<int>(p.get<int64_t>()));
        }
        def.gear = std::move(g);
    }
    return true;
}

// The name and the "pages" list are required, but the list may be empty.
bool Reader::ReadController(const Json& obj, ControllerDef& def, const std::string& at)
{
    if (!obj.is_object())
        return Fail(at, "an object is expected");
    if (!Keys(obj, {{"name", "pages", "selected"}}, at) || !String(obj, "name", def.name, MaxNameLength, at))
        return false;
    if (def.name.empty())
        return Fail(at, "a controller needs a name");
    const Json* pages = Array(obj, "pages", at);
    if (!pages)
        return Fail(at, "a controller needs its pages");
    for (const auto& p : *pages) {
        if (!p.is_string() || p.get_ref<const std::string&>().size() > MaxNameLength)
            return Fail(at + ".pages", "page names are strings");
        def.pages.push_back(p.get<std::string>());
    }
    // Must follow the reading of the pages, whose count sets both the default and the limit. With
    // three pages the default is 0 and -1 to 2 is accepted; without pages both default and upper
    // limit are -1.
    def.selected = def.pages.empty() ? -1 : 0;
    if (!Integer(obj, "selected", def.selected, -1, static_cast<int>(def.pages.size()) - 1, at))
        return false;
    return true;
}

// Steps and labels are both optional and keep their file order; their times are not compared with
// one another here.
bool Reader::ReadTransition(const Json& obj, TransitionDef& def, const std::string& at)
{
    if (!obj.is_object())
        return Fail(at, "an object is expected");
    if (!Keys(obj, {{"name", "steps", "labels"}}, at) || !String(obj, "name", def.name, MaxNameLength, at))
        return false;
    if (def.name.empty())
        return Fail(at, "a transition needs a name");
    if (const Json* steps = Array(obj, "steps", at)) {
        for (size_t i = 0; i < steps->size(); ++i) {
            TransitionStep step;
            if (!ReadStep((*steps)[i], step, at + ".steps[" + std::to_string(i) + "]"))
                return false;
            def.steps.push_back(std::move(step));
        }
    }
    if (const Json* labels = Array(obj, "labels", at)) {
        for (size_t i = 0; i < labels->size(); ++i) {
            const Json& l = (*labels)[i];
            std::string lat = at + ".labels[" + std::to_string(i) + "]";
            TransitionLabel label;
            if (!l.is_object())
                return Fail(lat, "an object is expected");
            if (!Keys(l, {{"name", "time"}}, lat) || !String(l, "name", label.name, MaxNameLength, lat) ||
                !Number(l, "time", label.time, 0, 3600, lat))
                return false;
            def.labels.push_back(std::move(label));
        }
    }
    // Covers "steps" or "labels" values that Array refused, as these only skip their loops.
    return m_Error.empty();
}

// The property is settled before the values, because it decides which form "from" and "to" must
// have.
bool Reader::ReadStep(const Json& obj, TransitionStep& step, const std::string& at)
{
    if (!obj.is_object())
        return Fail(at, "an object is expected");
    std::string property, ease;
    if (!Keys(obj, {{"target", "property", "time", "duration", "from", "to", "ease"}}, at) ||
        !String(obj, "target", step.target, MaxTextLength, at) || !String(obj, "property", property, MaxNameLength, at) ||
        !Number(obj, "time", step.time, 0, 3600, at) || !Number(obj, "duration", step.duration, 0, 3600, at) ||
        !String(obj, "ease", ease, MaxNameLength, at))
        return false;
    auto prop = ParseTweenProperty(property);
    if (!prop)
        return Fail(at + ".property", "unknown property \"" + property + "\"");
    step.property = *prop;
    // Without an ease the step keeps the one that TransitionStep starts with.
    if (!ease.empty()) {
        auto e = ParseEase(ease);
        if (!e)
            return Fail(at + ".ease", "unknown ease \"" + ease + "\"");
        step.ease = *e;
    }
    // Call it only once Find has shown that the key exists, as v is used without a null test, and
    // only after step.property is set. It stores each form in a Vec2, so a step has one value type
    // whatever it animates.
    auto value = [&](const char* key, Vec2& out) {
        const Json* v = Find(obj, key);
        std::string vat = at + "." + key;
        // A visibility is written as true or false and kept in x as 1 or 0, with y at 0.
        if (step.property == TweenProperty::Visible) {
            if (!v->is_boolean())
                return Fail(vat, "true or false is expected");
            out = {v->get<bool>() ? 1.0f : 0.0f, 0};
            return true;
        }
        if (IsPairProperty(step.property))
            return ParsePair(*v, out, -MaxCoordinate, MaxCoordinate, vat);
        // A single number goes into x and leaves y at 0. The type test comes first, since reading
        // a double from another type would throw.
        if (!v->is_number() || !std::isfinite(v->get<double>()) || std::abs(v->get<double>()) > MaxCoordinate)
            return Fail(vat, "a number is expected");
        out = {static_cast<float>(v->get<double>()), 0};
        return true;
    };
    if (!Find(obj, "to"))
        return Fail(at, "a step needs its \"to\" value");
    if (!value("to", step.to))
        return false;
    // With a duration above 0 a start value is required. Otherwise "from" may be left out, but one
    // that is present must still be valid.
    if (step.duration > 0) {
        if (!Find(obj, "from"))
            return Fail(at, "a step with a duration needs its \"from\" value");
        if (!value("from", step.from))
            return false;
    } else if (Find(obj, "from") && !value("from", step.from)) {
        return false;
    }
    return true;
}

bool Reader::ReadImages(const Json& obj, std::vector<ImageDef>& out, const std::string& at)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        ImageDef def;
        if (!ReadImage(it.key(), *it, def, at + "." + it.key()))
            return false;
        out.push_back(std::move(def));
    }
    return true;
}

// The file's bytes are fetched during checking, so they are loaded even if a later part of the
// package turns out to be wrong; they are then dropped with the definition.
bool Reader::ReadImage(const std::string& name, const Json& obj, ImageDef& def, const std::string& at)
{
    if (!ItemName(name, at))
        return false;
    if (!obj.is_object())
        return Fail(at, "an object is expected");
    def.name = name;
    std::string file;
    if (!Keys(obj, {{"file", "size", "art"}}, at) || !String(obj, "file", file, MaxNameLength, at) ||
        !Pair(obj, "size", def.size, 1, 8192, at))
        return false;
    // Files stay inside the package's folder.
    if (!file.empty()) {
        // The test works on the text alone, so a harmless name with two dots in a row, such as
        // "a..b.png", is refused too. Backslashes are refused as well, which leaves '/' as the
        // separator.
        if (file[0] == '/' || file.find("..") != std::string::npos || file.find('\\') != std::string::npos)
            return Fail(at + ".file", "a file name relative to the package, without \"..\"");
        // The two are joined as they stand, so the folder has to end with its own separator.
        // m_Files, by contrast, gets the name without the folder.
        def.file = m_Folder + file;
        if (m_Files)
            def.bytes = m_Files(file);
    }
    if (const Json* art = Find(obj, "art")) {
        ArtSpec recipe;
        if (!ReadArt(*art, recipe, at + ".art"))
            return false;
        def.art = recipe;
    }
    return true;
}

// One chain of && that stops at the first failure. Absent keys keep the values art came with,
// apart from the seed, which is always set.
bool Reader::ReadArt(const Json& obj, ArtSpec& art, const std::string& at)
{
    if (!obj.is_object())
        return Fail(at, "an object is expected");
    // Integer works on an int while art.seed is unsigned. The range 0 to 1 << 30 fits both, so the
    // cast at the end of the chain changes nothing; the comma there makes the assignment count as
    // true even for seed 0.
    int seed = 1;
    return Keys(obj, {{"shape", "color", "color2", "gradient", "noise", "seed", "border", "borderColor", "corner"}}, at) &&
           Enum(obj, "shape", art.shape, ArtShapes, at) && ColorField(obj, "color", art.color, at) &&
           ColorField(obj, "color2", art.color2, at) && Enum(obj, "gradient", art.gradient, Gradients, at) &&
           Number(obj, "noise", art.noise, 0, 1, at) && Integer(obj, "seed", seed, 0, 1 << 30, at) &&
           Number(obj, "border", art.border, 0, 256, at) && ColorField(obj, "borderColor", art.borderColor, at) &&
           Number(obj, "corner", art.corner, 0, 4096, at) && (art.seed = static_cast<uint32_t>(seed), true);
}

} // namespace

// source serves only to name the package's origin in the log. The caller just gets null on
// failure, as the reason goes to the log and is lost with the Reader.
PackagePtr ReadPackage(std::string_view text, std::string_view source, const std::string& folder,
                       const PackedFiles& files)
{
    Reader reader(folder, files);
    PackagePtr package = reader.Read(text);
    if (!package) {
        Engine::Log::Error("UI package rejected: {}: {}", source, reader.Error());
        return nullptr;
    }
    Engine::Log::Debug("UI package read: {} from {}", package->Name(), source);
    return package;
}

} // namespace Kestrola::Vexo::Toolkit
