#pragma once
// The text files of the local lists, shared by the workstations through the
// file-server folder: lines separated by CR LF, in windows-1252 unless the
// file starts with a byte-order mark, which is kept. Every change is a
// read-modify-write under a lock file beside the list, written through a
// temporary file renamed into place, so that two workstations never lose
// each other's lines.
#include <QString>
#include <QStringList>

#include <functional>

namespace ArquivoLista {

// How long a workstation waits for the lock, and after how long a lock
// left by a workstation that stopped is taken over (milliseconds). A
// waiting workstation tries again every few milliseconds, at random, so it
// is not kept out by others that take the lock for a moment at a time.
inline constexpr int ESPERA_TRAVA_MS = 60000;
inline constexpr int TRAVA_VENCIDA_MS = 30000;

// The file's lines (an empty last line left out); false when it cannot be read.
bool Le(const QString& p_Arquivo, QStringList& p_Linhas);
// Creates an empty file when none exists.
bool CriaVazio(const QString& p_Arquivo);
// Under the lock: reads the existing file, lets p_Altera change its lines
// and writes them back in the file's own encoding. False, with the file as
// it was, when the lock was not had, the file is missing or a write failed;
// p_Motivo, when given, then receives why.
bool Altera(const QString& p_Arquivo, const std::function<void(QStringList& p_Linhas)>& p_Altera,
            QString* p_Motivo = nullptr);

}  // namespace ArquivoLista
