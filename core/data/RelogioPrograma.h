#pragma once
// The program's clock. The workstation's own clock is never set: when the
// program learns the server's time it keeps the difference, and every place
// that wants "now" as the office sees it reads it here.
#include "core/base/DataHora.h"

#include <QDateTime>

namespace RelogioPrograma {

// The server's date and time as just read; keeps its distance to the local clock.
void AjustaPara(const QDateTime& p_HoraServidor);
void DefineDiferencaMs(qint64 p_Ms);
qint64 DiferencaMs();  // server minus local, in milliseconds; 0 until adjusted

QDateTime Agora();      // local clock plus the difference
TDateTime AgoraTDateTime();

}  // namespace RelogioPrograma
