#pragma once

#include "voucher/IFilFindesValg.h"

// Gives the same answer every time, without asking.
class FastFilFindesValg : public IFilFindesValg {
public:
    explicit FastFilFindesValg(FilFindesSvar svar) : m_svar(svar) {}
    FilFindesSvar Vaelg(const std::string&) override { return m_svar; }

private:
    FilFindesSvar m_svar;
};
