/*
 * Expands a template's XML into a tree of object plans with their components and id scopes, held
 * in the caller's store. Template opens a scope and settles the parameters, Object makes or
 * inherits a plan, and Body works through the child elements in document order, so an edit or
 * removal sees the result of the elements before it. A "use" element leads back into Template,
 * which is how templates nest and extend one another. Plans and scopes point at one another while
 * more are added, so the store must keep their addresses stable.
 */
#include "engine/scene/template_expander.h"

#include "engine/core/assets.h"
#include "engine/core/words.h"
#include "engine/scene/component.h"

namespace ww {
namespace {

constexpr std::string_view kFolder = "templates/";
constexpr std::string_view kExtension = ".xml";
// The depth at which expansion gives up: 32 templates inside one another pass, the 33rd fails.
// Without it a template that uses itself would recurse without end.
constexpr int kMaxNesting = 32;

using Attributes = std::vector<XmlAttribute>;

/// What the elements of one template file see while it is expanded.
struct Context {
    // This list is still growing while defaults are filled in, so a default can use the parameters
    // declared before it.
    const Attributes* parameters;
    /// Where its ids go.
    IdScope* ids;
    /// Where its references look.
    const IdScope* visible;
};

// Taking an attribute out also keeps it from ending up among the fields, which are whatever
// remains in the list.
std::optional<XmlAttribute> Extract(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
    if (found == attributes.end()) return std::nullopt;
    XmlAttribute attribute = std::move(*found);
    attributes.erase(found);
    return attribute;
}

/// Replaces fields by name; a list or record is replaced whole.
void Override(XmlElement& fields, const XmlElement& changes) {
    const auto drop = [&](const std::string& name) {
        Extract(fields.attributes, name);
        std::erase_if(fields.children, [&](const XmlElement& child) { return child.tag == name; });
    };
    // A field may be written as an attribute or as a child, so each name is dropped in both forms.
    // The drops are finished before anything is inserted; otherwise the second of two changes with
    // the same tag would erase the first.
    for (const XmlAttribute& attribute : changes.attributes) drop(attribute.name);
    for (const XmlElement& child : changes.children) drop(child.tag);
    fields.attributes.insert(fields.attributes.end(), changes.attributes.begin(), changes.attributes.end());
    fields.children.insert(fields.children.end(), changes.children.begin(), changes.children.end());
}

/// Fills in each "$(name)". An attribute that is nothing but an empty parameter counts as not written.
std::optional<XmlAttribute> Substitute(XmlAttribute attribute, const Context& context) {
    attribute.scope = context.visible;
    std::string& text = attribute.text;
    // The search resumes behind the inserted value, so a "$(" inside a value is not expanded. With
    // size = 12, "$(size) 4" becomes "12 4" and the search goes on at position 2.
    for (size_t open = 0; (open = text.find("$(", open)) != std::string::npos;) {
        const size_t close = text.find(')', open);
        const std::string name = text.substr(open + 2, close - open - 2);
        const auto value = std::ranges::find(*context.parameters, name, &XmlAttribute::name);
        if (close == std::string::npos || value == context.parameters->end())
            attribute.place.Fail(fmt::format("unknown parameter '{}'", name));

        if (open == 0 && close + 1 == text.size() && value->text.empty()) return std::nullopt;
        // A value that begins the text brings its place and scope along. In "#$(name)" the value
        // begins at 1, so the reference is looked up from this template.
        if (open == 0) {
            // A reference means what it meant where it was written.
            attribute.place = value->place;
            attribute.scope = value->scope;
        }
        text.replace(open, close + 1 - open, value->text);
        open += value->text.size();
    }
    return attribute;
}

bool IsIncluded(const XmlElement& element, const Context& context) {
    const auto holds = [&](const XmlAttribute& condition) {
        const auto value = Substitute(condition, context);
        // For "$(lit)", an empty or "false" parameter does not hold, while other text does, even
        // "0".
        return value && value->text != "false";
    };
    const XmlAttribute* when = element.Find("if");
    const XmlAttribute* unless = element.Find("unless");
    return (!when || holds(*when)) && (!unless || !holds(*unless));
}

/// The element with its parameters filled in, and without its children.
XmlElement Head(const XmlElement& element, const Context& context) {
    XmlElement head{element.tag, element.place};
    // The conditions have been dealt with by IsIncluded and must not pass for fields.
    for (const XmlAttribute& written : element.attributes)
        if (written.name != "if" && written.name != "unless")
            if (auto attribute = Substitute(written, context)) head.attributes.push_back(std::move(*attribute));
    return head;
}

XmlElement Whole(const XmlElement& element, const Context& context) {
    XmlElement whole = Head(element, context);
    for (const XmlElement& child : element.children)
        if (IsIncluded(child, context)) whole.children.push_back(Whole(child, context));
    return whole;
}

void Define(const std::optional<XmlAttribute>& id, PlanTarget target, const Context& context) {
    // Ids are unique within one expansion of a template. A nested template has a scope of its own
    // and may repeat them.
    if (id && !context.ids->ids.emplace(id->text, target).second)
        id->place.Fail(fmt::format("the id '{}' is used twice", id->text));
}

const ComponentType& TypeNamed(std::string_view name, const Place& place) {
    if (const ComponentType* type = ComponentType::Find(name)) return *type;
    place.Fail(fmt::format("unknown component <{}>", name));
}

bool IsKindOf(const ComponentType& type, const ComponentType& base) {
    // `matches` needs an instance, so one of `type` is made just to be asked, which runs its
    // constructor. Comparing the addresses first spares that for equal types.
    return &type == &base || base.matches(*type.make());
}

class Expander {
public:
    explicit Expander(PlanStore& store) : _store(store) {}

    /// `given` holds the parameters; what is left of it overrides the root's own attributes.
    ObjectPlan& Template(const XmlElement& root, XmlElement given) {
        if (++_depth > kMaxNesting) given.place.Fail("templates use one another in a circle");
        IdScope& scope = _store.scopes.emplace_back();
        Attributes parameters;
        const Context context{&parameters, &scope, &scope};
        for (const XmlElement& declared : root.children) {
            if (declared.tag != "param") continue;
            const std::string& name = declared.Require("name").text;
            // Taking the value out matters: what stays in `given` is laid over the root's own
            // fields. The caller has already filled in its text, so it keeps the caller's scope.
            auto value = Extract(given.attributes, name);
            if (!value && !declared.Find("default"))
                given.place.Fail(fmt::format("the parameter '{}' is missing", name));
            if (!value) value = Substitute(*declared.Find("default"), context).value_or(XmlAttribute());
            // A default arrives under the name "default" and would not be found by Substitute.
            value->name = name;
            parameters.push_back(std::move(*value));
        }

        ObjectPlan& plan = Object(root, context, given);
        // A template that extends another also shows the other's ids.
        if (plan.inner) scope.fallbacks.push_back(plan.inner);
        // This comes after Object has run the body, so edits in the body still see the scope of
        // the extended template in `inner`, or null if there is none.
        plan.inner = &scope;
        --_depth;
        return plan;
    }

private:
    ObjectPlan& Object(const XmlElement& element, Context context, const XmlElement& overrides = {}) {
        IdScope* body = nullptr;
        if (element.tag == "use") {
            // The attributes read by Head below already point at this scope, although the used
            // template's ids are added to it only after expansion. The surrounding ids come first
            // and so win over equal ones inside.
            body = &_store.scopes.emplace_back();
            body->fallbacks.push_back(context.visible);
            context.visible = body;
        }
        XmlElement head = Head(element, context);
        // These two belong to the element, not to the object. They go before the overrides are
        // laid over what is left.
        Extract(head.attributes, "abstract");
        const auto id = Extract(head.attributes, "id");
        Override(head, overrides);

        ObjectPlan& plan = body ? Used(std::move(head)) : Plain(std::move(head));
        if (body) body->fallbacks.push_back(plan.inner);
        // The id is known before the body runs, so elements in the body can refer to it.
        Define(id, {&plan}, context);
        Body(plan, element, context, body != nullptr);
        return plan;
    }

    ObjectPlan& Used(XmlElement head) {
        // A copy, because the next line removes the original. Its place decides which file a name
        // such as ":button" belongs to.
        const XmlAttribute name = head.Require("template");
        Extract(head.attributes, "template");
        return Template(*FindTemplate(ResolveTemplateName(name.text, name.place)), std::move(head));
    }

    ObjectPlan& Plain(XmlElement head) {
        if (head.tag != "object" && head.tag != "rect" && head.tag != "scene")
            head.place.Fail(fmt::format("expected <object>, <rect> or <use>, not <{}>", head.tag));
        ObjectPlan& plan = _store.objects.emplace_back();
        if (head.tag == "rect") {
            const ComponentType& type = TypeNamed("RectTransform", head.place);
            plan.components.push_back(&_store.components.emplace_back(ComponentPlan{&type}));
        }
        plan.fields = std::move(head);
        return plan;
    }

    /// `inherited`: the object comes from another template, so a component here may change one that it has.
    void Body(ObjectPlan& plan, const XmlElement& element, const Context& context, bool inherited) {
        // The list is copied before the loop, so components added by this body are not taken for
        // inherited ones. For a plain object it is empty, and each component element adds a new
        // one.
        const auto candidates = inherited ? plan.components : std::vector<ComponentPlan*>();
        for (const XmlElement& child : element.children) {
            if (child.tag == "param" || !IsIncluded(child, context)) continue;
            if (child.tag == "object" || child.tag == "rect" || child.tag == "use")
                Adopt(plan, Object(child, context));
            else if (child.tag == "edit")
                Edit(plan, child, context);
            else if (child.tag == "remove")
                Remove(plan, Head(child, context));
            else
                Component(plan, Whole(child, context), candidates, context);
        }
    }

    static void Adopt(ObjectPlan& parent, ObjectPlan& child) {
        const int count = static_cast<int>(parent.children.size());
        // The index is found here even if it was written on a "use" element, since leftover
        // attributes end up in the fields. Among 3 children, 9 is clamped to 3 and appends, and -1
        // is clamped to 0.
        const auto index = Extract(child.fields.attributes, "index");
        child.parent = &parent;
        parent.children.insert(
            parent.children.begin() + (index ? std::clamp(Read<int>(Source(*index)), 0, count) : count), &child);
    }

    /// The ids of the template that is being changed come first: a template around it may have the same ones.
    static PlanTarget Addressed(ObjectPlan& from, const XmlAttribute& path) {
        // This scope has no ids of its own and can be temporary, because the target is returned by
        // value.
        IdScope scope;
        for (const IdScope* visible : {from.inner, path.scope})
            if (visible) scope.fallbacks.push_back(visible);
        return FollowReference(path.text, from, &scope, path.place);
    }

    void Edit(ObjectPlan& from, const XmlElement& element, const Context& context) {
        XmlElement head = Head(element, context);
        ObjectPlan& plan = *Addressed(from, head.Require("path")).object;
        Extract(head.attributes, "path");
        // An id on an edit gives the existing object a further name in this template. Path and id
        // are taken out before Override so that they do not become fields.
        Define(Extract(head.attributes, "id"), {&plan}, context);
        Override(plan.fields, head);
        Body(plan, element, context, true);
    }

    static void Remove(ObjectPlan& from, const XmlElement& head) {
        if (const XmlAttribute* name = head.Find("component")) {
            const ComponentType* type = &TypeNamed(name->text, name->place);
            // This removes each component of exactly this type; subclasses stay.
            if (!std::erase_if(from.components, [&](const ComponentPlan* plan) { return plan->type == type; }))
                name->place.Fail(fmt::format("there is no <{}> to remove", name->text));
            return;
        }
        ObjectPlan* plan = Addressed(from, head.Require("path")).object;
        // A plan gets its parent in Adopt, after its body has run, so an object cannot remove
        // itself from within its own body.
        if (!plan->parent) head.place.Fail("the root cannot be removed");
        std::erase(plan->parent->children, plan);
    }

    /// The inherited component with the same id, or else the first of the same class, a base of it or a subclass.
    static ComponentPlan* Counterpart(const std::vector<ComponentPlan*>& candidates, const ComponentType& type,
                                      std::string_view id) {
        // Ids are tried over the whole list before classes. With a Sound and then a Sound "hum"
        // inherited, a Sound element with the id "hum" changes the second, and one without an id
        // changes the first.
        for (ComponentPlan* plan : candidates)
            if (!id.empty() && plan->id == id) return plan;
        for (ComponentPlan* plan : candidates)
            if (IsKindOf(type, *plan->type) || IsKindOf(*plan->type, type)) return plan;
        return nullptr;
    }

    void Component(ObjectPlan& object, XmlElement fields, const std::vector<ComponentPlan*>& candidates,
                   const Context& context) {
        const ComponentType& type = TypeNamed(fields.tag, fields.place);
        const auto id = Extract(fields.attributes, "id");
        const auto add = Extract(fields.attributes, "add");
        ComponentPlan* plan =
            add && Read<bool>(Source(*add)) ? nullptr : Counterpart(candidates, type, id ? id->text : "");
        if (!plan) plan = object.components.emplace_back(&_store.components.emplace_back(ComponentPlan{&type}));

        // A subclass replaces the inherited class, while a base leaves the more special one in
        // place. A match by id between unrelated classes takes the written class.
        if (!IsKindOf(*plan->type, type)) plan->type = &type;
        if (id) plan->id = id->text;
        plan->fields.tag = plan->type->name;
        plan->fields.place = fields.place;
        Override(plan->fields, fields);
        Define(id, {&object, plan}, context);
    }

    PlanStore& _store;
    int _depth = 0;
};

std::optional<PlanTarget> Step(const ObjectPlan& from, std::string_view name) {
    if (name == "..") return from.parent ? std::optional(PlanTarget{from.parent}) : std::nullopt;
    // Child names win over ids. The ids are those of the template this object came from, so a path
    // can reach into a used template.
    for (ObjectPlan* child : from.children)
        if (child->fields.Text("name") == name) return PlanTarget{child};
    return from.inner ? from.inner->Find(name) : std::nullopt;
}

}  // namespace

std::optional<PlanTarget> IdScope::Find(std::string_view id) const {
    // Own ids hide those of the fallbacks, which are searched depth first in the order they were
    // added. The links must not form a ring, or this would not end.
    if (const auto found = ids.find(id); found != ids.end()) return found->second;
    for (const IdScope* fallback : fallbacks)
        if (const auto found = fallback->Find(id)) return found;
    return std::nullopt;
}

ObjectPlan& ExpandTemplate(const XmlElement& root, PlanStore& store) {
    // No parameters are given at the top, so one without a default fails here.
    return Expander(store).Template(root, {.place = root.place});
}

PlanTarget FollowReference(std::string_view reference, ObjectPlan& from, const IdScope* scope, const Place& place) {
    std::optional<PlanTarget> target = PlanTarget{&from};
    // An empty reference leaves the target at `from`. "#lamp/../door" looks up the id, steps to
    // the parent and then to "door" there. A component is kept if the last lookup yields one; a
    // further step goes on from its object.
    for (const std::string_view name : Words(reference, "/")) {
        if (name.starts_with('#'))
            target = scope ? scope->Find(name.substr(1)) : std::nullopt;
        else if (name != ".")
            target = Step(*target->object, name);
        if (!target) place.Fail(fmt::format("'{}' leads nowhere: there is no '{}'", reference, name));
    }
    return *target;
}

std::string TemplateFile(std::string_view name) {
    // Both "ui" and "ui:button" lead to "templates/ui.xml".
    return fmt::format("{}{}{}", kFolder, name.substr(0, name.find(':')), kExtension);
}

const XmlElement* FindTemplate(std::string_view name) {
    const std::string file = TemplateFile(name);
    // A file that is already loaded counts as present without asking the assets. A missing one
    // gives null, so that the caller can report it with its own place.
    if (!XmlElement::IsLoaded(file) && !Assets::Exists(file)) return nullptr;
    const XmlElement& root = XmlElement::Load(file);
    const size_t colon = name.find(':');
    // The form of the name must fit the file: "ui:button" needs a root "templates" with a member
    // "button", and plain "ui" needs any other root.
    if (root.tag != "templates") return colon == std::string_view::npos ? &root : nullptr;
    if (colon == std::string_view::npos) return nullptr;
    for (const XmlElement& member : root.children)
        if (member.Text("name") == name.substr(colon + 1)) return &member;
    return nullptr;
}

std::string ResolveTemplateName(std::string_view name, const Place& place) {
    std::string full(name);
    // In "templates/ui.xml", 16 characters less 10 for the folder and 4 for the extension leave
    // "ui", so ":button" becomes "ui:button".
    if (name.starts_with(':') && place.file.starts_with(kFolder))
        full.insert(0, place.file.substr(kFolder.size(), place.file.size() - kFolder.size() - kExtension.size()));
    // Used dereferences the result of FindTemplate without a check and relies on this one.
    if (!FindTemplate(full)) place.Fail(fmt::format("unknown template '{}'", full));
    return full;
}

}  // namespace ww
