#pragma once

#include "base/CUdFil.h"

#include <QIODevice>

// An output file (CUdFil) as a Qt device, so that a PDF writer streams into the
// temporary file: opened for writing when the file could be made, and failing from the
// first write the file does not take. The file is ended or abandoned by its owner.
class CUdFilDevice : public QIODevice {
public:
    explicit CUdFilDevice(CUdFil& fil);
    // Whether a write failed (the file's reason says why).
    bool Fejlet() const { return m_fejlet; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override;

private:
    CUdFil& m_fil;
    bool m_fejlet = false;
};
