#pragma once
// One SIRC movement document: the XML 1.0 declaration in UTF-8, the root of
// its kind with the layout version as first child, then the records the
// writers add. No namespace and no attribute anywhere.
#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

enum class TTipoMovimentoSIRC { Nascimento, Obito, Casamento };

class TDocumentoMovimentoSIRC {
public:
    explicit TDocumentoMovimentoSIRC(TTipoMovimentoSIRC p_Tipo);

    TTipoMovimentoSIRC Tipo() const { return m_Tipo; }
    // "Nascimento", "Obito" or "Casamento": the ending of the record and
    // annotation element names.
    QString Palavra() const;

    // Elements under the current one; the text has the characters XML 1.0
    // cannot hold dropped.
    void Abre(const QString& p_Nome);
    void Fecha();
    void Elemento(const QString& p_Nome, const QString& p_Valor);
    void ElementoSeInformado(const QString& p_Nome, const QString& p_Valor);

    // The document closed, as the bytes of its file.
    QByteArray Conteudo();
    // Writes those bytes to the file; false when it cannot be written.
    bool Salva(const QString& p_Arquivo);

private:
    TTipoMovimentoSIRC m_Tipo;
    QByteArray m_Bytes;
    QXmlStreamWriter m_Xml;
    bool m_Fechado = false;
};
