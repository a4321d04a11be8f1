/*
 * Gives the status bar its starting place and size and registers it and its panels for resource
 * reading.
 */
#include "platform/vcl/StatusBar.h"

#include "platform/vcl/ClassRegistration.h"

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
    // Changes reported by the panel collection become an Items view change, the same kind that
    // SimpleText and SimplePanel report.
    panels_.SetOnChange([this] { Changed(ViewChange::Items); });
    SetBounds(0, 0, 300, 19);
    SetAlign(TAlign::alBottom);
}

void RegisterStatusBarClasses(ClassRegistry& registry) {
    ClassInfo& panel = registry.Register<TStatusPanel>("TStatusPanel");
    panel.Property("Text", &TStatusPanel::SetText).Property("Width", &TStatusPanel::SetWidth).Ignored("Style");
    EnumProperty(panel, "Bevel", &TStatusPanel::SetBevel,
                 EnumNames<TStatusPanelBevel>{{"pbNone", TStatusPanelBevel::pbNone},
                                              {"pbLowered", TStatusPanelBevel::pbLowered},
                                              {"pbRaised", TStatusPanelBevel::pbRaised}});
    EnumProperty(panel, "Alignment", &TStatusPanel::SetAlignment, AlignmentNames());
    ClassInfo& bar = registry.Register<TStatusBar, TWinControl>("TStatusBar");
    // The getter returns the bar's own collection, so panels from a resource are filled in place
    // and no setter is needed.
    CollectionProperty(bar, "Panels", &TStatusBar::Panels);
    bar.Property("SimpleText", &TStatusBar::SetSimpleText)
        .Property("SimplePanel", &TStatusBar::SetSimplePanel)
        .Ignored("SizeGrip")
        .Ignored("UseSystemFont");
}
