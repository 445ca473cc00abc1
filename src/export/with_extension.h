// File name rule of the save command: the chosen name gets the file type's
// extension only when it does not already end in it (compared without regard
// to case). "result" + ".csv" -> "result.csv"; "result.CSV" + ".csv" ->
// "result.CSV"; "result.txt" + ".csv" -> "result.txt.csv".
#pragma once

#include <QString>

// `ext` may be given with or without its leading dot.
QString WithExtension(const QString& name, const QString& ext);
