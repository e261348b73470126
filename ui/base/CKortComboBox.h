#pragma once

#include <QComboBox>

// A drop-down list whose entries may be long (an asset's name has up to 255
// characters): the list keeps its width, the shown entry and the opened list
// end a text that does not fit in "...", and the whole text is the tooltip.
class CKortComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CKortComboBox(QWidget* parent = nullptr);

    // The widest the opened list may become, in pixels.
    int MaksBredde() const;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};
