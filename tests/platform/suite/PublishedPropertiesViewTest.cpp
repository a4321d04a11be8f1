#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SuiteForm.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Menus.h"

namespace {

// A backend whose views count what they are told, per component.
class CountingBackend : public ViewFactory {
public:
    std::map<const TComponent*, int> told;

    std::unique_ptr<ControlView> CreateView(TControl&) override { return std::make_unique<ControlCounter>(told); }
    std::unique_ptr<MenuItemView> CreateView(TMenuItem&) override { return std::make_unique<ItemCounter>(told); }

private:
    struct ControlCounter : ControlView {
        explicit ControlCounter(std::map<const TComponent*, int>& told) : told(told) {}
        void PropertyChanged(TControl& control, ViewChange) override { ++told[&control]; }
        void ControlDestroyed(TControl&) override {}
        std::map<const TComponent*, int>& told;
    };
    struct ItemCounter : MenuItemView {
        explicit ItemCounter(std::map<const TComponent*, int>& told) : told(told) {}
        void ItemChanged(TMenuItem& item, ViewChange) override { ++told[&item]; }
        void ItemDestroyed(TMenuItem&) override {}
        std::map<const TComponent*, int>& told;
    };
};

// Published properties that change nothing a person sees, each with why.
// "*" holds for every class.
const std::set<std::pair<std::string, std::string>> kUnseen{
    {"*", "Tag"},                 // the program's own number
    {"*", "ParentColor"},         // shows as Color when the parent's differs
    {"*", "ParentFont"},          // shows as Font when the parent's differs
    {"*", "ParentShowHint"},      // shows as Hint when the parent's differs
    {"*", "Constraints.MaxHeight"},  // the constraints show as Bounds when they clamp
    {"*", "Constraints.MaxWidth"},
    {"*", "Constraints.MinHeight"},
    {"*", "Constraints.MinWidth"},
    {"*", "DataSource"},          // what a data control shows comes through its data link
    {"*", "DataField"},
    {"*", "DataSet"},
    {"*", "Glyph.ResourceName"},  // an embedded image by name: the same change as Data
    {"*", "Picture.ResourceName"},
    {"*", "Picture.Bitmap.ResourceName"},
    {"*", "Bitmap.ResourceName"},
    {"TForm", "KeyPreview"},      // where keys go first
    {"TForm", "TabOrder"},        // a form without a parent has no place in a tab order
    {"TForm", "HelpContext"},
    {"TButton", "ModalResult"},   // what a click ends with
    {"TButton", "Cancel"},        // which button Esc clicks
    {"TCustomEdit", "CharCase"},  // shows as the Text it changes
    {"TCustomEdit", "AutoSelect"},  // what entering by the keyboard selects
    {"TLabel", "FocusControl"},   // where the accelerator sends the focus
    {"TToolButton", "DropdownMenu"},  // opened from the arrow, which Style shows
    {"TToolBar", "Images"},           // shows as the images of its buttons
    {"TDBGrid", "DefaultDrawing"},    // whether the program draws cells itself
    {"TDBRadioGroup", "Values.Strings"},  // the field values behind the items
    // They show as the bounds of the controls they place.
    {"TGridPanel", "ColumnCollection"},
    {"TGridPanel", "RowCollection"},
    {"TGridPanel", "ControlCollection"},
    {"TToolBar", "ButtonWidth"},
    {"TToolBar", "ButtonHeight"},
    {"TDBNavigator", "ConfirmDelete"},  // a question asked on delete
    {"TPopupMenu", "AutoPopup"},
    // The suite's buttons: what they look up, ask and write when clicked.
    {"TVPField", "Titulo"},
    {"TVPField", "LookUpField"},
    {"TVPField", "ValorLookUp"},
    {"TVPField", "DataBaseName"},
    {"TVPField", "Servidor"},
    {"TVPField", "SQL.Strings"},
    {"TVPField", "Titulos.Strings"},
    {"TVPField", "Destino.Strings"},
    {"TVPField", "Variables.Strings"},
    {"TVPQuery", "Servidor"},
    {"TVNotas", "Campo"},
    {"TVNotas", "Forma"},
    {"TVNotas", "TituloForma"},
    {"TVNotas", "Usuario"},
    {"TVNotas", "Servidor"},
    {"TVxFecha", "DatField"},
    {"TVxFecha", "Fecha"},
    {"TVXDBQbe", "PermiteFiltro"},
    {"TVXDBQbe", "Refrescar"},
    {"TVXDBQbe", "SQLUpperCase"},
    {"TVXDBQbe", "CamposDinamicos"},
    {"TVXDBQbe", "FormatoFecha"},
    {"TVXDBQbe", "FormatoFechaAsignado"},
    {"TVXDBQbe", "Dataset"},
    {"TVXDBQbe", "Campos.Strings"},
    {"TVXDBQbe", "CamposTitulos.Strings"},
};

bool unseen(const ClassInfo& info, const std::string& path) {
    for (const ClassInfo* level = &info; level; level = level->Base())
        if (kUnseen.count({level->Name(), path})) return true;
    return kUnseen.count({"*", path}) > 0;
}

ResourceValue integer(std::int64_t value) {
    ResourceValue result;
    result.integer = value;
    return result;
}

ResourceValue text(ResourceValue::Kind kind, std::string value) {
    ResourceValue result;
    result.kind = kind;
    result.text = std::move(value);
    return result;
}

ResourceValue list(ResourceValue::Kind kind, std::vector<ResourceValue> items) {
    ResourceValue result;
    result.kind = kind;
    result.list = std::move(items);
    return result;
}

ResourceValue strings(std::vector<std::string> lines) {
    std::vector<ResourceValue> items;
    for (std::string& line : lines) items.push_back(text(ResourceValue::Kind::String, std::move(line)));
    return list(ResourceValue::Kind::List, std::move(items));
}

// A BMP file header of that size; the bitmap keeps the bytes undecoded.
std::string bitmapFile(int width, int height) {
    std::string bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    bytes[14] = 40;
    bytes[18] = static_cast<char>(width);
    bytes[22] = static_cast<char>(height);
    return bytes;
}

// The binary property of a resource: a bitmap's is its length, then the file;
// a picture's names the graphic's class first.
ResourceValue binary(const std::string& className, int size) {
    const std::string file = bitmapFile(size, size);
    std::string data;
    for (int shift = 0; shift < 32; shift += 8) data += static_cast<char>((file.size() >> shift) & 0xFF);
    data += file;
    if (className == "TPicture") data = "\x07TBitmap" + data;
    ResourceValue result;
    result.kind = ResourceValue::Kind::Binary;
    result.bytes.assign(data.begin(), data.end());
    return result;
}

// Two different values of a property, or none for what the walk leaves out
// (events, and what the registration itself marks as ignored).
std::optional<std::pair<ResourceValue, ResourceValue>> twoValues(const ClassInfo& owner, const PropertyShape& shape) {
    using Kind = PropertyShape::Kind;
    switch (shape.kind) {
        case Kind::Integer: return std::pair{integer(1), integer(2)};
        case Kind::Float: {
            ResourceValue first, second;
            first.kind = second.kind = ResourceValue::Kind::Float;
            first.number = 1.5;
            second.number = 2.5;
            return std::pair{first, second};
        }
        case Kind::Boolean:
            return std::pair{text(ResourceValue::Kind::Identifier, "True"), text(ResourceValue::Kind::Identifier, "False")};
        case Kind::String:
            return std::pair{text(ResourceValue::Kind::String, "a"), text(ResourceValue::Kind::String, "b")};
        case Kind::Strings: return std::pair{strings({"x"}), strings({"a", "b", "c"})};
        case Kind::Choice:
            return std::pair{text(ResourceValue::Kind::Identifier, shape.choices.at(0)),
                             text(ResourceValue::Kind::Identifier, shape.choices.at(1))};
        case Kind::ChoiceSet:
            return std::pair{list(ResourceValue::Kind::Set, {}),
                             list(ResourceValue::Kind::Set, {text(ResourceValue::Kind::Identifier, shape.choices.at(0))})};
        case Kind::Reference:
            return std::pair{text(ResourceValue::Kind::Identifier, "First"),
                             text(ResourceValue::Kind::Identifier, "Second")};
        case Kind::Collection: {
            ResourceValue none, one;
            none.kind = one.kind = ResourceValue::Kind::Collection;
            one.items.resize(1);
            return std::pair{none, one};
        }
        case Kind::Binary: return std::pair{binary(owner.Name(), 2), binary(owner.Name(), 3)};
        case Kind::Event:
        case Kind::Ignored:
        case Kind::Other: return std::nullopt;
    }
    return std::nullopt;
}

// Every published property of a class and its bases (the class's own
// first), and every property of its sub-objects as "Sub.Name".
struct Published {
    std::string path;
    const ClassInfo* owner;
    const PropertyShape* shape;
    const PropertySetter* set;
    std::vector<const ClassInfo::SubObjectEntry*> through;
};

void collect(const ClassInfo& info, const std::string& prefix, std::vector<const ClassInfo::SubObjectEntry*> through,
             std::set<std::string>& seen, std::vector<Published>& out) {
    for (const ClassInfo* level = &info; level; level = level->Base()) {
        for (const auto& [key, entry] : level->OwnProperties())
            if (seen.insert(prefix + key).second)
                out.push_back({prefix + entry.name, &info, &entry.shape, &entry.set, through});
        for (const auto& [key, sub] : level->OwnSubObjects()) {
            if (!seen.insert(prefix + key + ".").second) continue;
            const ClassInfo* subInfo = ClassRegistry::Instance().Find(sub.type);
            if (!subInfo) continue;
            auto deeper = through;
            deeper.push_back(&sub);
            collect(*subInfo, prefix + sub.name + ".", deeper, seen, out);
        }
    }
}

class PublishedPropertiesViewTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        SetViewFactory(&backend_);
    }
    void TearDown() override {
        SetViewFactory(nullptr);
        HeadlessTest::TearDown();
    }

    // Puts the component where a view reaches it; false for components
    // that are no control or menu item.
    bool place(TComponent& component, TForm& host, TMainMenu& menu) {
        if (auto* form = dynamic_cast<TForm*>(&component)) {
            form->RequestView();
            return true;
        }
        if (auto* control = dynamic_cast<TControl*>(&component)) {
            control->SetParent(&host);
            return true;
        }
        if (auto* item = dynamic_cast<TMenuItem*>(&component)) {
            menu.Items()->Add(item);
            return true;
        }
        return false;
    }

    // Sets each property twice to different values; the second must tell the view.
    void walk(const ClassInfo& info, TComponent& component, TComponent& root, std::vector<std::string>& misses) {
        std::vector<Published> published;
        std::set<std::string> seen;
        collect(info, "", {}, seen, published);
        std::map<std::string, TComponent*> targets;
        const ResourceContext context{methods_,
                                      [&](const std::string& name) { return targets[name]; },
                                      [](std::function<void()> action) { action(); }};
        auto apply = [&](const Published& property, const ResourceValue& value) {
            TPersistent* object = &component;
            for (const auto* sub : property.through) object = &sub->get(*object);
            (*property.set)(*object, value, context);
        };
        // Lists first, so that an index into them has items to choose.
        for (const Published& property : published)
            if (property.shape->kind == PropertyShape::Kind::Strings && property.through.empty())
                apply(property, strings({"a", "b", "c"}));
        for (const Published& property : published) {
            if (unseen(info, property.path)) continue;
            const auto values = twoValues(*property.owner, *property.shape);
            if (!values) continue;
            if (property.shape->kind == PropertyShape::Kind::Reference) {
                const ClassInfo* targetClass = ClassRegistry::Instance().Find(*property.shape->target);
                if (!targetClass || !targetClass->Creatable()) {
                    misses.push_back(info.Name() + "." + property.path + ": no class to refer to");
                    continue;
                }
                targets["First"] = targetClass->Create(&root);
                targets["Second"] = targetClass->Create(&root);
            }
            try {
                apply(property, values->first);
                backend_.told.clear();
                apply(property, values->second);
                if (backend_.told[&component] == 0) misses.push_back(info.Name() + "." + property.path);
            } catch (const Exception& error) {
                misses.push_back(info.Name() + "." + property.path + ": " + error.Message);
            }
        }
    }

    CountingBackend backend_;
    MethodTable methods_;
};

TEST_F(PublishedPropertiesViewTest, EverySetterAPersonSeesTellsTheView) {
    std::vector<std::string> misses;
    std::vector<std::string> walked;
    for (const auto& [key, info] : ClassRegistry::Instance().Classes()) {
        if (!info->Creatable()) continue;
        TComponent root(nullptr);
        auto* host = new TForm(&root);
        // Siblings, so that a place in the tab order can change.
        for (int i = 0; i < 2; ++i) (new TEdit(&root))->SetParent(host);
        auto* menu = new TMainMenu(&root);
        TComponent* component = info->Create(&root);
        if (!place(*component, *host, *menu)) continue;
        walked.push_back(info->Name());
        walk(*info, *component, root, misses);
    }
    EXPECT_THAT(misses, ::testing::IsEmpty());
    // The classes the screens' resources create are all among them.
    for (const char* expected : {"TForm", "TPanel", "TGroupBox", "TScrollBox", "TGridPanel", "TLabel", "TEdit", "TMemo",
                                 "TButton", "TBitBtn", "TSpeedButton", "TCheckBox", "TRadioGroup", "TImage",
                                 "TToolBar", "TToolButton", "TStatusBar", "TMenuItem", "TDBEdit", "TDBRadioGroup",
                                 "TDBImage", "TDBNavigator", "TDBGrid", "TVorlixDBgrid", "TVNavegador", "TVPField",
                                 "TVxFecha", "TVxCmbCodigo", "TVNotas", "TVXDBQbe", "TVPQuery"})
        EXPECT_THAT(walked, ::testing::Contains(expected));
}

}  // namespace
