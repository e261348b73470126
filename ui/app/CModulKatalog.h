#pragma once

#include <QString>

// The folder the program keeps ravnik.mdb, settings.dat and jet4.txt in: the
// executable's own folder, or the user's data folder when the program's
// folder cannot be written (a program installed under /usr or /opt).
class CModulKatalog {
public:
    // Path with a final "/"; every file of the program is named relative to it.
    QString sti;
    // The executable's folder, with a final "/".
    QString programKatalog;
    // True when sti is the user's data folder because programKatalog is read-only
    // or a system program folder.
    bool brugerKatalog = false;

    // Decides the folder for the running program.
    static CModulKatalog Find();
    // The same decision for a given program folder and user data folder.
    static CModulKatalog Find(const QString& programKatalog, const QString& brugerKatalog);
    // Whether a file can be made in the folder.
    static bool KanSkrives(const QString& katalog);
    // Whether the folder is one of the system's program folders (/usr/..., /opt/...,
    // /bin, /sbin). A program installed there keeps its data per user even when
    // it could write there, as it can when started by root.
    static bool ErSystemKatalog(const QString& katalog);

    // sti without the final "/".
    QString UdenSkraastreg() const;
    std::string Fil(const char* navn) const;
};
