#pragma once
// A marriage-licensing process handed to another registry office as one XML
// file: the process row with the groom's and the bride's rows, column by
// column. Nothing is held between calls.
#include <QString>

class TXML_ImportaExportaProcesso {
public:
    // Writes the process p_CodProcesso with both parties to p_Arquivo: True,
    // or False with the reason in p_MsgErro and no file (an earlier file of
    // that name is left as it was).
    bool ExportaXMLProcesso(const QString& p_Arquivo, int p_CodProcesso, QString& p_MsgErro);

    // The file the export writes: TEMP beside the program (made when
    // missing), "PROCESSO_CASAMENTO_" + groom + "__E__" + bride + ".XML",
    // each name trimmed, its blanks as "_" and without the characters a file
    // name cannot hold.
    static QString ArquivoExportacao(const QString& p_NomeNoivo, const QString& p_NomeNoiva);

private:
    bool GeraXMLProcesso(const QString& p_Arquivo, int p_CodProcesso, QString& p_MsgErro);
};
