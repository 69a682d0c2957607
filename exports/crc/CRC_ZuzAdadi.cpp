/*
 * Writes one registry-load XML file from record lists that the caller has filled beforehand. The
 * lists go out in a fixed order, births, marriages, deaths, then transcribed deaths, and share one
 * act counter that runs on from list to list. The output goes through a QSaveFile, so the target
 * name receives the new content only at the final commit, and a failed write leaves as
 * EArquivoCRC.
 */
#include "exports/crc/CRC_ZuzAdadi.h"

#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"
#include "core/state/CaminhoLocal.h"
#include "exports/crc/EscritaCRC.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

TCRC_ZUZADADI::TCRC_ZUZADADI(QObject* AOwner)
    : QObject(AOwner)
    , PASTA(PastaPrograma())
{
}

bool TCRC_ZUZADADI::GeraArquivoCRC_RegistroCivil_XML(const QString& p_NomeArquivo, const QString& p_CNS)
{
    const QString base = ComSeparadorFinal(CaminhoLocal(PASTA));
    // One level at a time; a folder that cannot be made shows up when saving.
    CriaPasta(base + QStringLiteral("CRC_SIRC"));
    CriaPasta(base + QStringLiteral("CRC_SIRC/REGISTRO"));
    CriaPasta(base + QStringLiteral("CRC_SIRC/REGISTRO/A_TRANSMITIR"));
    // Set before the open, because the failure message below names this path.
    FARQUIVO = base + SUBPASTA + p_NomeArquivo;

    QSaveFile arquivo(FARQUIVO);
    // Builds the exception without throwing it. The error text is an argument, so it is read
    // before cancelWriting runs.
    const auto falha = [&](const QString& p_Motivo) {
        arquivo.cancelWriting();
        return EArquivoCRC(QStringLiteral("Não foi possível gravar o arquivo do CRC ") + FARQUIVO +
                           QStringLiteral(":\r\n") + p_Motivo);
    };
    if (!arquivo.open(QIODevice::WriteOnly))
        throw falha(arquivo.errorString());

    QXmlStreamWriter xml(&arquivo);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QLatin1StringView("CARGAREGISTROS"));
    ElementoCRC(xml, "VERSAO", QStringLiteral("2.7"));
    ElementoCRC(xml, "ACAO", QStringLiteral("CARGA"));
    ElementoCRC(xml, "CNS", ValorCRC(p_CNS, TRegraCRC::Armazenado));
    // Every file numbers its acts from 1, whatever this builder wrote before.
    INDICEREGISTRO = 0;
    CRC_RC_NASCIMENTO.GravaRegistros_Nascimento_XML(xml, INDICEREGISTRO);
    CRC_RC_CASAMENTO.GravaRegistros_Casamento_XML(xml, INDICEREGISTRO);
    CRC_RC_OBITO.GravaRegistros_Obito_XML(xml, INDICEREGISTRO);
    // The transcribed deaths the clerk marked travel as further deaths.
    CRC_RC_TRANSCRICAO_OBITO.GravaRegistros_TranscricaoObito_XML(xml, INDICEREGISTRO);
    xml.writeEndElement();
    xml.writeEndDocument();

    if (xml.hasError())
        throw falha(arquivo.errorString());
    // Only here does the temporary file take the target's name; without the commit it is
    // discarded.
    if (!arquivo.commit())
        throw falha(arquivo.errorString());
    return true;
}
