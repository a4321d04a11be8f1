#pragma once

#include <string>
#include <vector>

#include "platform/rtl/Component.h"
#include "platform/rtl/Variant.h"

class TLabel;
class TDataSet;

// Information links on labels. Each linked label starts a program when the
// mouse goes down on it, passing it the record it shows: the program gets
// one argument "<key>=<value>", the key name and the value of a field of
// the current row.
//
// AsignarEventosMouseDown pairs labels with program paths (a variant array
// of texts, line by line with the labels; labels beyond the paths get
// none); CrearLlavesInformacion names the key and the field of a label. The
// field is read from the first data source of this component's owner
// whose dataset has a field of that name.
//
// Programs start through WinExec: no shell, and the path and the argument
// are quoted so that they stay one argument each whatever they hold.
class TVInfoAyuda : public TComponent {
public:
    explicit TVInfoAyuda(TComponent* owner) : TComponent(owner) {}
    ~TVInfoAyuda() override {
        if (!Destroying()) BeforeDestruction();
    }

    void AsignarEventosMouseDown(const std::vector<TLabel*>& labels, const Variant& paths);
    void CrearLlavesInformacion(const std::string& keyName, const std::string& fieldName, TLabel* label);

    // Starts the program of a linked label; raises Exception when it does not start.
    void AbrirInformacion(TLabel* label);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    struct Link {
        TLabel* label = nullptr;
        std::string program;
        std::string keyName;
        std::string fieldName;
    };

    Link& linkOf(TLabel* label);
    std::string keyValue(const std::string& fieldName) const;

    std::vector<Link> links_;
};
