#pragma once

#include <QLabel>

// A text that works as a link: link colours (another once followed, the
// highlight colour under the mouse), a hand cursor, the target as tooltip;
// a click opens the target the way the desktop opens such addresses.
class CLinkFelt : public QLabel {
    Q_OBJECT
public:
    CLinkFelt(const QString& tekst, const QString& maal, QWidget* parent = nullptr);

    bool Fulgt() const { return m_fulgt; }
    const QString& Maal() const { return m_maal; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void Farv();
    void Aabn();

    QString m_maal;
    bool m_fulgt = false;
    bool m_over = false;
};
