#pragma once

#include "platform/dbctrls/DBGrid.h"
#include "platform/rtl/Variant.h"

// The suite's data grid: rows painted in two alternating colours (the
// first row in ColorFilaA, the second in ColorFilaB, and so on) and the
// selected cell of the current row in ColorFoco. A column whose colour was
// set keeps it in every row, so read-only or locked columns stand out.
//
// The colouring can be switched off; the cells then take the plain grid's
// colours (see TDBGrid::CellColor).
class TVorlixDBgrid : public TDBGrid {
public:
    // The colours the component starts with and returns to.
    static constexpr TColor DefaultColorFilaA = clWhite;
    static constexpr TColor DefaultColorFilaB = clInfoBk;
    static constexpr TColor DefaultColorFoco = clHighlight;

    explicit TVorlixDBgrid(TComponent* owner) : TDBGrid(owner) {}

    TColor ColorFilaA() const { return colorFilaA_; }
    void SetColorFilaA(TColor color);
    TColor ColorFilaB() const { return colorFilaB_; }
    void SetColorFilaB(TColor color);
    TColor ColorFoco() const { return colorFoco_; }
    void SetColorFoco(TColor color);
    bool ColoresActivos() const { return coloursOn_; }

    // which 'F', 'A' or 'B' (either case): sets the focus colour, row
    // colour A or row colour B to `value` (a colour as an integer) and
    // switches the colouring on; `off` is not read. which 'G': with `off`
    // the colouring is switched off, without it the three default colours
    // come back and the colouring is on; `value` is not read. Another letter
    // raises EInvalidOperation.
    void EstablecerColores(bool off, char which, const Variant& value);

    TColor CellColor(int row, int column) const override;

private:
    void setColour(TColor& slot, TColor color);

    TColor colorFilaA_ = DefaultColorFilaA;
    TColor colorFilaB_ = DefaultColorFilaB;
    TColor colorFoco_ = DefaultColorFoco;
    bool coloursOn_ = true;
};
