#pragma once

#include "platform/vcl/ComponentReference.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Buttons.h"

// The suite's query button: a glyph and the connection its queries would
// run on. The module gives it only those; its click runs OnClick.
class TVPQuery : public TSpeedButton {
public:
    explicit TVPQuery(TComponent* owner);

    TDCOMConnection* Servidor() const { return servidor_; }
    void SetServidor(TDCOMConnection* connection) { SetComponentReference(*this, servidor_, connection); }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TDCOMConnection* servidor_ = nullptr;
};
