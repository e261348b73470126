/*
 * Streams each Qt write into the output file, answering -1 to every write once one has failed.
 */
#include "CUdFilDevice.h"

CUdFilDevice::CUdFilDevice(CUdFil& fil) : m_fil(fil)
{
    open(QIODevice::WriteOnly);
}

qint64 CUdFilDevice::writeData(const char* data, qint64 len)
{
    if (m_fejlet || !m_fil.Skriv(std::string_view(data, static_cast<size_t>(len)))) {
        m_fejlet = true;
        return -1;
    }
    return len;
}
