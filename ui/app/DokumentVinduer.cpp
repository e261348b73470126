/*
 * Maps a window kind to a newly made view with the main window as its frame; an unknown kind gives
 * nullptr, and the new view is returned, not kept here.
 */
#include "DokumentVinduer.h"

#include "assets/CHovedView.h"
#include "companies/CFirmaView.h"
#include "companies/CVirkView.h"
#include "reports/CUdskrivView.h"

CDokumentView* LavDokumentVindue(int kind, IHovedvindue& frame)
{
    switch (kind) {
    case kVirksomhedsliste:
        return new CVirkView(frame);
    case kFirmaVindue:
        return new CFirmaView(frame);
    case kAktivVindue:
        return new CHovedView(frame);
    case kUdskriftVindue:
        return new CUdskrivView(frame);
    default:
        return nullptr;
    }
}
