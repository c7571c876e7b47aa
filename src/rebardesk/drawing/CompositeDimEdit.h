#pragma once
// What the stirrup-row and bar dimensions share when a double click opens
// one of the view's in-place dialogs: the editor's view of the entity's
// document, the point next to the view's last left-button press where the
// dialog opens, and the hit tolerance of a double click.
class CRebarDeskView;

namespace SV2 {
class CEntityBase;
}

// The view, with the dialog point in screen coordinates; null without the
// steel editor's document or its view.
CRebarDeskView* GetCompositeDimView(const SV2::CEntityBase& dimension, int& x, int& y);
// Half the view's pick square in drawing units.
double CompositeDimPickTolerance(const SV2::CEntityBase& dimension);
