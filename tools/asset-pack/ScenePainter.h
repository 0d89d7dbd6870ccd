#pragma once
// The backgrounds that are not search rooms: the title's night street, the
// level select's case board, the evidence lab, the cell of the arrest scene,
// and the evidence popup's case-file panel. Borrows the text painter, which
// must outlive it.

#include "Canvas.h"
#include "TextPainter.h"

namespace assetpack {

class ScenePainter {
public:
    explicit ScenePainter(TextPainter& text) : text_(text) {}

    Canvas titleStreet() const;
    Canvas caseBoard() const;
    Canvas lab() const;
    Canvas cell() const;
    Canvas caseFile(int width, int height) const;

private:
    TextPainter& text_;
};

}  // namespace assetpack
