#include "CVinduesvagt.h"

#include "CMainFrame.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstring>

namespace {
// The X11 protocol's DestroyNotify: the event code, then at byte 8 the
// destroyed window (the layout of xcb_destroy_notify_event_t).
constexpr quint8 kDestroyNotify = 17;
constexpr size_t kVinduePlads = 8;
} // namespace

CVinduesvagt::CVinduesvagt(CMainFrame& frame) : m_frame(frame)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CVinduesvagt::~CVinduesvagt()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CVinduesvagt::ErDestrueret(const void* xcbHaendelse, quint32 vindue)
{
    const auto* bytes = static_cast<const quint8*>(xcbHaendelse);
    // The high bit marks an event sent by another client.
    if ((bytes[0] & 0x7f) != kDestroyNotify)
        return false;
    quint32 destrueret = 0;
    std::memcpy(&destrueret, bytes + kVinduePlads, sizeof destrueret);
    return destrueret == vindue;
}

bool CVinduesvagt::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_afsluttet || eventType != "xcb_generic_event_t" || !m_frame.testAttribute(Qt::WA_WState_Created))
        return false;
    if (ErDestrueret(message, static_cast<quint32>(m_frame.winId()))) {
        m_afsluttet = true;
        QMetaObject::invokeMethod(&m_frame, &CMainFrame::Afslut, Qt::QueuedConnection);
    }
    return false;
}
