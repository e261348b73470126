#pragma once

class CDokumentView;
class IHovedvindue;

// Makes the view of a document window of the kind (see VinduesType) for the
// main window; nullptr for a kind this program does not have yet. The main
// window knows the kinds, this the classes behind them.
CDokumentView* LavDokumentVindue(int kind, IHovedvindue& frame);
