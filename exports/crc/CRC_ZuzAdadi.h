#pragma once
// The builder of one CRC registry-load file: the export fills its lists and
// asks for the file once. One builder per export, so every file numbers its
// acts from 1.
#include "exports/crc/CRC_RC_Casamento.h"
#include "exports/crc/CRC_RC_Nascimento.h"
#include "exports/crc/CRC_RC_Obito.h"
#include "exports/crc/CRC_RC_TranscricaoObito.h"

#include <QObject>
#include <QString>

#include <stdexcept>

// The file could not be written: the message names the path and the reason.
class EArquivoCRC : public std::runtime_error {
public:
    explicit EArquivoCRC(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
    {
    }
};

class TCRC_ZUZADADI : public QObject {
public:
    explicit TCRC_ZUZADADI(QObject* AOwner = nullptr);

    // The base folder, ending in a separator, in the form the office stores
    // it: the program's folder until the export sets the system folder.
    QString PASTA;
    // The file the last generation wrote, as this workstation opens it.
    QString FARQUIVO;
    // The running act number of the file being written.
    int INDICEREGISTRO = 0;

    TCRC_RC_NASCIMENTOList CRC_RC_NASCIMENTO;  // births, regular and transcribed
    TCRC_RC_CASAMENTOList CRC_RC_CASAMENTO;    // marriages, regular and transcribed
    TCRC_RC_OBITOList CRC_RC_OBITO;
    TCRC_RC_TRANSCRICAO_OBITOList CRC_RC_TRANSCRICAO_OBITO;

    // Writes CARGAREGISTROS for the records of the lists into
    // PASTA + "CRC_SIRC/REGISTRO/A_TRANSMITIR/" + p_NomeArquivo, replacing a
    // file of that name only once the new one is whole. True when written;
    // raises EArquivoCRC (or ECaminhoLocal for a folder not mapped here).
    bool GeraArquivoCRC_RegistroCivil_XML(const QString& p_NomeArquivo, const QString& p_CNS);

    static inline const QString SUBPASTA = QStringLiteral("CRC_SIRC/REGISTRO/A_TRANSMITIR/");
};
