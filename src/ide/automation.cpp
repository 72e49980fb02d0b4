/*
 * Gives add-ins an object model over the environment: application, project, forms, controls,
 * properties and menus. Handles keep no copy of what they stand for, only an Anchor and, where
 * needed, a weak pointer, so they never keep a control, form or menu node alive. Calls that reach
 * the environment go through Anchor::Env, and mostly through Live or Check, which raise error 91
 * once the object is gone. Everything starts at MakeApplication, and each handle passes its Anchor
 * on to the handles it creates. Changes to code and menus are made first and then announced
 * through the environment's Notify calls.
 */
#include "ide/automation.h"

#include "ide/diskio.h"
#include "ide/environment.h"
#include "ide/textutil.h"
#include "vbrt/error.h"

#include <algorithm>

namespace ide {

namespace {

// Error 91 is Visual Basic's "Object variable not set", which an add-in can trap like any other
// runtime error.
[[noreturn]] void Gone() {
    vbrt::Raise(91);
}

// The raw pointer may outlive the environment, so it must be reached through Env(), which tests
// the token first. The int behind the token has no meaning; only its lifetime counts.
struct Anchor {
    Environment* env;
    std::weak_ptr<int> alive;
    Environment& Env() const {
        if (alive.expired())
            Gone();
        return *env;
    }
};

// The object behind a handle while the environment lives; error 91 once either is gone. A
// control counts as gone when it has left its form.
std::shared_ptr<DesignControl> Live(const Anchor& a, const std::weak_ptr<DesignControl>& w) {
    // Called only for its check: a dead environment is reported before the weak pointer is looked
    // at.
    a.Env();
    auto c = w.lock();
    // The lock alone isn't enough, since another owner may still hold a control that was taken off
    // its form.
    if (!c || !c->Form())
        Gone();
    return c;
}

std::shared_ptr<MenuNode> Live(const Anchor& a, const std::weak_ptr<MenuNode>& w) {
    a.Env();
    auto n = w.lock();
    if (!n)
        Gone();
    return n;
}

// ----- properties -----

// A property of a control, or with font an item of its Font object.
class ControlProperty : public Property {
public:
    ControlProperty(Anchor a, std::weak_ptr<DesignControl> c, std::string name, bool font)
        : a_(std::move(a)), c_(std::move(c)), name_(std::move(name)), font_(font) {}
    std::string Name() const override { return name_; }
    Value GetValue() const override {
        return font_ ? Control().GetFont(name_) : Control().Get(name_);
    }
    void SetValue(const Value& value) override {
        if (font_)
            Control().SetFont(name_, value);
        else
            Control().Set(name_, value);
    }
    std::shared_ptr<PropertyCollection> ObjectProperties() const override;

private:
    DesignControl& Control() const { return *Live(a_, c_); }
    Anchor a_;
    std::weak_ptr<DesignControl> c_;
    std::string name_;
    bool font_;
};

// The names are asked for again on each call, so Count and Item follow the control as it is now,
// and an index is good only while the list stays the same.
class ControlProperties : public PropertyCollection {
public:
    ControlProperties(Anchor a, std::weak_ptr<DesignControl> c, bool font)
        : a_(std::move(a)), c_(std::move(c)), font_(font) {}
    int Count() const override { return static_cast<int>(Names().size()); }
    std::shared_ptr<Property> Item(const std::string& name) const override {
        // The search ignores letter case, but the property gets the control's own spelling of the
        // name. An unknown name gives 438, Visual Basic's error for an unsupported property.
        for (const std::string& n : Names())
            if (EqualsNoCase(n, name))
                return Make(n);
        vbrt::Raise(438);
    }
    std::shared_ptr<Property> Item(int index) const override {
        std::vector<std::string> names = Names();
        if (index < 0 || index >= static_cast<int>(names.size()))
            vbrt::Raise(9);
        return Make(names[static_cast<size_t>(index)]);
    }

private:
    std::vector<std::string> Names() const {
        // The control is resolved even for the font list, which doesn't need it, so that a font
        // collection of a removed control raises 91 instead of still listing names.
        auto c = Live(a_, c_);
        return font_ ? DesignControl::FontItemNames() : c->PropertyNames();
    }
    std::shared_ptr<Property> Make(const std::string& name) const {
        return std::make_shared<ControlProperty>(a_, c_, name, font_);
    }
    Anchor a_;
    std::weak_ptr<DesignControl> c_;
    bool font_;
};

// Only a property of type Font has properties of its own. Font items, unknown names and plain
// values give 424, "Object required". The body stands here because it needs the complete
// ControlProperties class.
std::shared_ptr<PropertyCollection> ControlProperty::ObjectProperties() const {
    if (font_)
        vbrt::Raise(424);
    const PropertyDef* def = Control().Kind().Find(name_);
    if (!def || def->type != PropertyType::Font)
        vbrt::Raise(424);
    return std::make_shared<ControlProperties>(a_, c_, true);
}

// ----- controls and forms -----

class ControlHandle : public Control {
public:
    ControlHandle(Anchor a, std::weak_ptr<DesignControl> c) : a_(std::move(a)), c_(std::move(c)) {}
    std::shared_ptr<PropertyCollection> Properties() const override {
        // Checking here raises the error at once, not at the first use of the returned collection.
        Check();
        return std::make_shared<ControlProperties>(a_, c_, false);
    }
    std::string ClassName() const override { return Check().ClassName(); }

private:
    DesignControl& Check() const { return *Live(a_, c_); }
    Anchor a_;
    std::weak_ptr<DesignControl> c_;
};

// A snapshot of the selection: later selection changes don't alter the list, though each control
// in it still checks itself when used.
class ControlList : public ControlCollection {
public:
    explicit ControlList(std::vector<std::shared_ptr<Control>> items) : items_(std::move(items)) {}
    int Count() const override { return static_cast<int>(items_.size()); }
    std::shared_ptr<Control> Item(int index) const override {
        if (index < 0 || index >= Count())
            vbrt::Raise(9);
        return items_[static_cast<size_t>(index)];
    }

private:
    std::vector<std::shared_ptr<Control>> items_;
};

class FormHandle : public Form {
public:
    FormHandle(Anchor a, std::weak_ptr<Component> c) : a_(std::move(a)), c_(std::move(c)) {}
    std::shared_ptr<ControlCollection> SelectedControls() const override {
        std::shared_ptr<Component> c = Check();
        std::vector<std::shared_ptr<Control>> items;
        // The selection holds plain pointers; Shared finds the owning pointer from which the
        // handle takes its weak one.
        for (DesignControl* d : c->design->Selection())
            items.push_back(std::make_shared<ControlHandle>(a_, c->design->Shared(d)));
        return std::make_shared<ControlList>(std::move(items));
    }
    std::shared_ptr<PropertyCollection> Properties() const override {
        std::shared_ptr<Component> c = Check();
        // The form's own properties are those of the design's root control, so the same collection
        // class serves both.
        return std::make_shared<ControlProperties>(a_, c->design->RootPtr(), false);
    }
    void InsertFile(const std::string& path) override {
        // The form is checked before the file is read, so a closed form raises 91 whatever the
        // path is.
        std::shared_ptr<Component> c = Check();
        std::string bytes = disk::ReadBytes(path);
        std::string text;
        for (size_t i = 0; i < bytes.size(); ++i) {
            // A lone LF gets a CR before it, while an existing CR LF is left as it is; testing i
            // == 0 first keeps the look back inside the string. With the line end added below,
            // "a\nb" becomes "a\r\nb\r\n", and later code starts on a fresh line.
            if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
                text += '\r';
            text += bytes[i];
        }
        if (!text.empty() && text.back() != '\n')
            text += "\r\n";
        c->code.Append(text);
        a_.Env().NotifyCode(c);
    }

private:
    std::shared_ptr<Component> Check() const {
        Environment& env = a_.Env();
        auto c = c_.lock();
        if (!c || !c->design)
            Gone();
        const auto& all = env.Project().components;
        // A component may still be held elsewhere after it has left the project, so a successful
        // lock doesn't prove that it belongs here.
        if (std::find(all.begin(), all.end(), c) == all.end())
            Gone();
        return c;
    }
    Anchor a_;
    std::weak_ptr<Component> c_;
};

// Stands for whichever project is open at the time of each call, not for the one that was open
// when the handle was made.
class ProjectHandle : public Project {
public:
    explicit ProjectHandle(Anchor a) : a_(std::move(a)) {}
    std::string FileName() const override { return a_.Env().Project().path; }
    void AddFile(const std::string& path) override { a_.Env().AddFile(path); }
    std::shared_ptr<Form> ActiveForm() const override {
        auto form = a_.Env().ActiveForm();
        if (!form)
            vbrt::Raise(5, "No form is open in the designer");
        return std::make_shared<FormHandle>(a_, form);
    }

private:
    Anchor a_;
};

// ----- menus -----

class MenuItemsHandle;

class SubMenuHandle : public SubMenu {
public:
    SubMenuHandle(Anchor a, std::weak_ptr<MenuNode> n) : a_(std::move(a)), n_(std::move(n)) {}
    std::string Caption() const override { return Node()->caption; }
    std::shared_ptr<MenuItems> Items() const override;
    std::shared_ptr<MenuNode> Node() const { return Live(a_, n_); }

private:
    Anchor a_;
    std::weak_ptr<MenuNode> n_;
};

class MenuLineHandle : public MenuLine {
public:
    MenuLineHandle(Anchor a, std::weak_ptr<MenuNode> n) : a_(std::move(a)), n_(std::move(n)) {}
    std::string Caption() const override { return Node()->caption; }
    std::int32_t ConnectEvents(std::shared_ptr<ClickHandler> handler) override {
        // Both checks come before a cookie is drawn, so a failed call uses up no number and leaves
        // the connections alone.
        auto n = Node();
        if (!handler)
            vbrt::Raise(91);
        std::int32_t cookie = a_.Env().NextCookie();
        n->connections.push_back({cookie, std::move(handler)});
        return cookie;
    }
    void DisconnectEvents(std::int32_t cookie) override {
        auto n = Node();
        auto it = std::find_if(n->connections.begin(), n->connections.end(),
                               [&](const auto& c) { return c.cookie == cookie; });
        // A cookie that isn't connected to this line gives error 5, and so does disconnecting the
        // same one twice.
        if (it == n->connections.end())
            vbrt::Raise(5);
        n->connections.erase(it);
    }
    std::shared_ptr<MenuNode> Node() const { return Live(a_, n_); }

private:
    Anchor a_;
    std::weak_ptr<MenuNode> n_;
};

class MenuItemsHandle : public MenuItems {
public:
    MenuItemsHandle(Anchor a, std::weak_ptr<MenuNode> n) : a_(std::move(a)), n_(std::move(n)) {}
    int Count() const override { return static_cast<int>(Node()->children.size()); }
    std::shared_ptr<MenuEntry> Item(int index) const override {
        auto n = Node();
        if (index < 0 || index >= static_cast<int>(n->children.size()))
            vbrt::Raise(9);
        return Wrap(n->children[static_cast<size_t>(index)]);
    }
    std::shared_ptr<SubMenu> AddMenu(const std::string& caption) override {
        auto child = AddNode(caption, true);
        return std::make_shared<SubMenuHandle>(a_, child);
    }
    std::shared_ptr<MenuLine> Add(const std::string& caption) override {
        auto child = AddNode(caption, false);
        return std::make_shared<MenuLineHandle>(a_, child);
    }
    void Remove(const std::shared_ptr<MenuEntry>& entry) override {
        // Handles are made anew on each request, so entries are matched by the node behind them
        // and any handle to the same node will do. A null entry or one of another class leaves
        // target null and gives error 5. Only direct children are searched, so an entry of a
        // deeper sub-menu must be removed through its own collection.
        auto n = Node();
        std::shared_ptr<MenuNode> target;
        if (auto s = std::dynamic_pointer_cast<SubMenuHandle>(entry))
            target = s->Node();
        else if (auto l = std::dynamic_pointer_cast<MenuLineHandle>(entry))
            target = l->Node();
        auto it = std::find(n->children.begin(), n->children.end(), target);
        if (!target || it == n->children.end())
            vbrt::Raise(5);
        n->children.erase(it);
        a_.Env().NotifyMenus();
    }
    void Remove(const std::string& caption) override {
        auto n = Node();
        // The caption must match exactly, letter case included, and only the first of several
        // equal captions is removed.
        auto it = std::find_if(n->children.begin(), n->children.end(),
                               [&](const auto& c) { return c->caption == caption; });
        if (it == n->children.end())
            vbrt::Raise(5);
        n->children.erase(it);
        a_.Env().NotifyMenus();
    }

private:
    std::shared_ptr<MenuNode> AddNode(const std::string& caption, bool sub) {
        auto n = Node();
        auto child = std::make_shared<MenuNode>();
        child->caption = caption;
        child->subMenu = sub;
        // The parent link is a plain pointer because the parent owns its children; shared pointers
        // both ways would keep the nodes alive forever.
        child->parent = n.get();
        n->children.push_back(child);
        // Sent last, so that whoever is told finds the new node complete and already in the tree.
        a_.Env().NotifyMenus();
        return child;
    }
    std::shared_ptr<MenuEntry> Wrap(const std::shared_ptr<MenuNode>& node) const {
        if (node->subMenu)
            return std::make_shared<SubMenuHandle>(a_, node);
        return std::make_shared<MenuLineHandle>(a_, node);
    }
    std::shared_ptr<MenuNode> Node() const { return Live(a_, n_); }
    Anchor a_;
    std::weak_ptr<MenuNode> n_;
};

// Defined after MenuItemsHandle because it creates one. The node is resolved first, so a removed
// sub-menu raises 91 here.
std::shared_ptr<MenuItems> SubMenuHandle::Items() const {
    return std::make_shared<MenuItemsHandle>(a_, Node());
}

// ----- file control and application -----

class FileControlHandle : public FileControl {
public:
    explicit FileControlHandle(Anchor a) : a_(std::move(a)) {}
    std::int32_t ConnectEvents(std::shared_ptr<FileEvents> receiver) override {
        return a_.Env().ConnectFileEvents(std::move(receiver));
    }
    void DisconnectEvents(std::int32_t cookie) override { a_.Env().DisconnectFileEvents(cookie); }

private:
    Anchor a_;
};

class ApplicationHandle : public Application {
public:
    explicit ApplicationHandle(Anchor a) : a_(std::move(a)) {}
    std::shared_ptr<Project> ActiveProject() const override {
        // Only the check matters here: a dead environment raises 91 before a handle is made.
        a_.Env();
        return std::make_shared<ProjectHandle>(a_);
    }
    std::shared_ptr<FileControl> FileControlObject() const override {
        a_.Env();
        return std::make_shared<FileControlHandle>(a_);
    }
    std::shared_ptr<SubMenu> AddInMenu() const override {
        Environment& env = a_.Env();
        // The root of the tree is wrapped like any other sub-menu, so add-ins fill it with the
        // same calls.
        std::shared_ptr<MenuNode> root = env.AddInsMenuPtr();
        return std::make_shared<SubMenuHandle>(a_, root);
    }
    void ReloadActiveProject(const std::string& projectFile, bool discardChanges) override {
        Environment& env = a_.Env();
        // An empty projectFile is accepted only when the open project has a path of its own.
        if (projectFile.empty() && env.Project().path.empty())
            vbrt::Raise(5, "The project has never been saved");
        if (!discardChanges) {
            // The project's own flag and those of its components are separate, so one edited form
            // is enough to refuse the reload. Both refusals come before Reload, which leaves the
            // project as it was.
            bool modified = env.Project().modified;
            for (const auto& c : env.Project().components)
                modified = modified || c->modified;
            if (modified)
                vbrt::Raise(5, "The project has unsaved changes");
        }
        env.Reload(projectFile);
    }

private:
    Anchor a_;
};

} // namespace

// The caller keeps the shared pointer behind alive and must release it no later than the
// environment goes away, since the handles rely on it alone to know whether env is still valid.
std::shared_ptr<Application> MakeApplication(Environment& env, std::weak_ptr<int> alive) {
    return std::make_shared<ApplicationHandle>(Anchor{&env, std::move(alive)});
}

} // namespace ide
