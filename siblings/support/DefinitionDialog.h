#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Form.h"

class TCheckBox;
class TEdit;
class TMemo;
class TVxCmbCodigo;

// The modal dialog of the definition libraries, built part by part from
// top to bottom: the name edit "EdtNombre", one check box per field named
// "Chk" + field name, drop-down choices and a text memo, then the buttons
// "BtnAceptar" and "BtnCancelar". Accepting asks the check given to Run; a
// refusal is shown in a message box and the dialog stays open.
class DefinitionDialog : public TForm {
public:
    explicit DefinitionDialog(const std::string& caption);

    void AddName(const std::string& name);
    void AddFieldChecks(const std::vector<std::string>& fields, const std::vector<std::string>& checked);
    // A drop-down list of `items`, showing `chosen` when it is one of them.
    void AddChoice(const std::string& componentName, const std::string& label, const std::vector<std::string>& items,
                   const std::string& chosen);
    void AddText(const std::string& componentName, const std::string& text);

    std::string Name() const;
    std::vector<std::string> CheckedFields() const;
    // The chosen item's text; empty when none is chosen.
    std::string Chosen(const std::string& componentName) const;
    int ChosenIndex(const std::string& componentName) const;
    std::string Text(const std::string& componentName) const;

    // Shows the dialog; true when it was accepted. `refusal` returns why
    // the values cannot be accepted, or an empty text.
    bool Run(std::function<std::string()> refusal);

private:
    template <class Control>
    Control* place(const std::string& name, int height);
    void addLabel(const std::string& text);
    void accept();

    int top_ = 8;
    TEdit* name_ = nullptr;
    std::vector<TCheckBox*> checks_;
    std::function<std::string()> refusal_;
};

// Lets the user pick one of the definitions, shown as "number name" in the
// drop-down "CmbDefinicion"; -1 when cancelled. With none stored it says so
// and returns -1.
struct Definition;
int ChooseDefinition(const std::string& caption, const std::vector<Definition>& definitions);

// Asks Yes or No before a definition is deleted.
bool ConfirmDeletion(const std::string& caption, const Definition& definition);
