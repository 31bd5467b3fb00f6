/*
 * Builds object trees from package definitions. MakeComponent makes each child through MakeChild,
 * which for a component child goes through MakeInstance back to MakeComponent, possibly with
 * another package. A loader child can start a further creation from inside SetUrl. All of these
 * share s_Creation, which bounds depth and object count until the outermost MakeComponent returns.
 * Settings specific to a type go in first, and ApplyCommon then lays the child definition's common
 * values over the result.
 */
#include "Toolkit/ObjectFactory.h"

#include "Engine/Log.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Group.h"
#include "Toolkit/Image.h"
#include "Toolkit/LineMesh.h"
#include "Toolkit/Package.h"
#include "Toolkit/Packages.h"
#include "Toolkit/ProgressBar.h"

namespace Kestrola::Vexo::Toolkit {

namespace {

// A url as written, or an item of the same package.
std::string ResolveUrl(const Package& package, const std::string& src)
{
    if (src.empty() || ParseItemUrl(src))
        return src;
    return package.ItemUrl(src);
}

std::shared_ptr<Component> NewComponent(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::Button:
        return std::make_shared<Button>();
    case ComponentKind::ProgressBar:
        return std::make_shared<ProgressBar>();
    case ComponentKind::Component:
        break;
    }
    return std::make_shared<Component>();
}

// The creation under way: how deep components nest and how many objects were made.
// Loaders make their content while their component is made, so they count too.
struct Creation {
    // Counts the MakeComponent calls now on the stack; lists and other plain children do not raise
    // it.
    int depth = 0;
    int made = 0;
    // Once set, it stops every loop of the running creation, not just the branch that hit the
    // limit, and keeps the error to one log line.
    bool cut = false;
};
// Shared by all creations and not locked, so components must be made on one thread.
Creation s_Creation;

class CreationStep {
public:
    CreationStep() { ++s_Creation.depth; }
    ~CreationStep()
    {
        // Only the outermost step resets the counters, so nested components add to the same totals
        // and the next creation starts from zero, also after an exception.
        if (--s_Creation.depth == 0)
            s_Creation = {};
    }
    // A copy would lower the depth on destruction without having raised it.
    CreationStep(const CreationStep&) = delete;
    CreationStep& operator=(const CreationStep&) = delete;
};

// False once the creation has gone too deep or made too many objects (logged once).
bool MayGoOn(const Package& package, const std::string& item)
{
    if (s_Creation.cut)
        return false;
    // The component at depth 17 is still made; the limit takes effect when it asks for its first
    // child.
    if (s_Creation.depth > ObjectFactory::MaxNesting)
        Engine::Log::Error("UI component nesting too deep at {}/{}; the rest is left out", package.Name(), item);
    else if (s_Creation.made > ObjectFactory::MaxObjects)
        Engine::Log::Error("UI component too large at {}/{}: more than {} objects; the rest is left out",
                           package.Name(), item, ObjectFactory::MaxObjects);
    else
        return true;
    s_Creation.cut = true;
    return false;
}

} // namespace

ObjectPtr ObjectFactory::MakeComponent(const Package& package, const ComponentDef& def)
{
    // Must come before the children are made, so that whatever they create sees the raised depth.
    CreationStep step;
    auto component = NewComponent(def.kind);
    // MakeChild has already counted a child that instances a component, so such a child adds two
    // to the total.
    ++s_Creation.made;
    component->SetName(def.name);
    component->SetSourceUrl(package.ItemUrl(def.name));
    component->SetSize(def.size);
    component->SetOpaque(def.opaque);
    component->SetOverflow(def.overflow);
    for (const auto& childDef : def.children) {
        if (!MayGoOn(package, def.name))
            break;
        if (auto child = MakeChild(package, childDef))
            component->AddChild(child);
    }
    // Members join their groups once every sibling exists.
    for (size_t i = 0; i < def.children.size() && i < component->Children().size(); ++i) {
        // Child i was made from definition i, which lets one index serve both lists. A creation
        // that was cut short has fewer children than definitions, hence the second bound in the
        // loop.
        const auto& group = def.children[i].group;
        if (!group.empty())
            component->Children()[i]->SetGroup(component->GetChildAs<Group>(group));
    }
    for (const auto& c : def.controllers)
        component->AddController(std::make_shared<Controller>(c.name, c.pages, c.selected));
    for (const auto& t : def.transitions)
        component->AddTransition(std::make_shared<Transition>(t.name, t.steps, t.labels));
    // These are the component's own defaults. An empty title or icon means none is given, and
    // MakeInstance may override them afterwards for a single use of the component.
    if (auto* button = dynamic_cast<Button*>(component.get())) {
        button->SetMode(def.mode);
        if (!def.title.empty())
            button->SetTitle(def.title);
        if (!def.icon.empty())
            button->SetIcon(ResolveUrl(package, def.icon));
    } else if (auto* bar = dynamic_cast<ProgressBar*>(component.get())) {
        bar->SetMin(def.min);
        bar->SetMax(def.max);
        bar->SetValue(def.value);
    }
    return component;
}

ObjectPtr ObjectFactory::MakeImage(const Package& package, const ImageDefPtr& image)
{
    // The image must not be null: its name is read right away, and CreateObject checks it before
    // calling. An image has no children, so no CreationStep is needed.
    auto object = std::make_shared<Image>();
    object->SetName(image->name);
    object->SetSourceUrl(package.ItemUrl(image->name));
    object->SetSource(image);
    return object;
}

ObjectPtr ObjectFactory::MakeChild(const Package& package, const ChildDef& def)
{
    ObjectPtr object;
    // Callers ask MayGoOn first; this function only counts.
    ++s_Creation.made;
    switch (def.type) {
    case ChildType::Graph: {
        auto graph = std::make_shared<Graph>();
        graph->SetShape(def.shape);
        // The one optional colour serves as fill, tint, text or line colour depending on the type,
        // each with its own default: clear for a graph, black for text, white for the rest.
        graph->SetFillColor(def.color.value_or(Color{0, 0, 0, 0}));
        graph->SetLine(def.lineSize, def.lineColor);
        object = graph;
        break;
    }
    case ChildType::Image: {
        auto image = std::make_shared<Image>();
        std::string url = ResolveUrl(package, def.src);
        // The url is tried first, then the bare name in the package at hand, which does not rely
        // on Packages finding it. An empty src is not a missing image, so it takes the first
        // branch without a warning.
        if (auto source = Packages::GetImageByUrl(url); source || url.empty())
            image->SetSource(source);
        else if (auto own = package.FindImage(def.src))
            image->SetSource(own);
        else
            Engine::Log::Warning("UI image not found: {} in {}", def.src, package.Name());
        image->SetTint(def.color.value_or(Color::White()));
        image->SetFilter(def.filter);
        object = image;
        break;
    }
    case ChildType::Text: {
        auto text = std::make_shared<TextField>();
        text->SetFontSize(def.fontSize);
        text->SetTextColor(def.color.value_or(Color::Black()));
        text->SetAlign(def.align);
        text->SetVerticalAlign(def.valign);
        text->SetSingleLine(def.singleLine);
        text->SetLineSpacing(def.lineSpacing);
        if (def.size)
            text->SetSize(*def.size);
        text->SetAutoSize(def.textAutoSize);
        text->SetText(def.text);
        object = text;
        break;
    }
    case ChildType::Loader: {
        auto loader = std::make_shared<Loader>();
        loader->SetFill(def.fill);
        if (def.size)
            loader->SetSize(*def.size);
        // With auto size on and no content yet, this shrinks the loader to zero; SetUrl below then
        // gives it the size of what it shows.
        loader->SetAutoSize(def.autoSize);
        loader->SetTint(def.color.value_or(Color::White()));
        loader->SetFilter(def.filter);
        // ApplyCommon sets the name too, but the warning in SetUrl prints it and so needs it
        // earlier.
        loader->SetName(def.name);
        // A component shown by the loader is made during this call, inside the current creation,
        // so a component that loads itself runs into the nesting limit.
        loader->SetUrl(ResolveUrl(package, def.src));
        object = loader;
        break;
    }
    case ChildType::Component:
        object = MakeInstance(package, def);
        break;
    case ChildType::List: {
        auto list = std::make_shared<List>();
        list->SetName(def.name);
        list->SetOverflow(def.overflow);
        list->SetDefaultItem(ResolveUrl(package, def.list.defaultItem));
        list->SetLayout(def.list.layout);
        list->SetGaps(def.list.lineGap, def.list.columnGap);
        list->SetLineItemCount(def.list.lineItemCount);
        list->SetSelection(def.list.selection);
        if (def.size)
            list->SetSize(*def.size);
        std::vector<ObjectPtr> items;
        for (const auto& itemDef : def.list.items) {
            // Items count towards the same limits as other children. When the creation is cut, the
            // items made so far are still added.
            if (!MayGoOn(package, def.name))
                break;
            if (auto item = MakeChild(package, itemDef))
                items.push_back(std::move(item));
        }
        list->AddItems(std::move(items));
        object = list;
        break;
    }
    case ChildType::Group:
        object = std::make_shared<Group>();
        break;
    case ChildType::Line: {
        auto line = std::make_shared<LineMesh>();
        line->SetLineWidth(def.lineWidth);
        line->SetLineColor(def.color.value_or(Color::White()));
        line->SetPoints(def.points, def.smooth);
        object = line;
        break;
    }
    }
    // Comes last so that the child's values win over those of an instanced component: an item
    // named "Button" used as "ok" ends up named "ok", while its source url still tells the item.
    if (object)
        ApplyCommon(*object, def);
    return object;
}

ObjectPtr ObjectFactory::MakeInstance(const Package& package, const ChildDef& def)
{
    ObjectPtr object;
    if (auto ref = ParseItemUrl(def.src)) {
        auto other = Packages::Get(ref->package);
        const ComponentDef* target = other ? other->FindComponent(ref->item) : nullptr;
        // The other package is passed on, so bare names inside its component resolve there and not
        // in the package that uses it.
        if (target)
            object = MakeComponent(*other, *target);
    } else if (const ComponentDef* target = package.FindComponent(def.src)) {
        object = MakeComponent(package, *target);
    }
    if (!object) {
        Engine::Log::Warning("UI component not found: {} in {}; an empty one stands in", def.src, package.Name());
        object = std::make_shared<Component>();
    }
    if (auto* button = dynamic_cast<Button*>(object.get())) {
        // Being optional, a title given as empty text replaces the component's own, whereas
        // MakeComponent skips an empty one.
        if (def.title)
            button->SetTitle(*def.title);
        if (def.icon)
            button->SetIcon(ResolveUrl(package, *def.icon));
        if (def.selected)
            button->SetSelected(*def.selected);
    } else if (auto* bar = dynamic_cast<ProgressBar*>(object.get())) {
        if (def.max)
            bar->SetMax(*def.max);
        if (def.value)
            bar->SetValue(*def.value);
    }
    return object;
}

void ObjectFactory::ApplyCommon(Object& object, const ChildDef& def)
{
    object.SetName(def.name);
    object.SetPosition(def.position);
    // Without a size in the child definition, the object keeps the one it already has, such as the
    // 200x80 of its component definition.
    if (def.size)
        object.SetSize(*def.size);
    object.SetScale(def.scale);
    object.SetPivot(def.pivot);
    object.SetAlpha(def.alpha);
    object.SetVisible(def.visible);
    // For groups and lines the definition's flag is ignored and they keep the setting they were
    // made with.
    if (def.type != ChildType::Group && def.type != ChildType::Line)
        object.SetTouchable(def.touchable);
    object.SetGrayed(def.grayed);
    if (def.gear)
        object.SetGear(*def.gear);
    object.SetRelation(def.relation);
}

} // namespace Kestrola::Vexo::Toolkit
