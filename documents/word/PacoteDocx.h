#pragma once
// A DOCX package held in memory: every part of the ZIP kept as it came, the
// XML parts read on demand, written back as a new archive.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class TPacoteDocx {
public:
    TPacoteDocx();
    ~TPacoteDocx();
    TPacoteDocx(const TPacoteDocx&) = delete;
    TPacoteDocx& operator=(const TPacoteDocx&) = delete;

    // Reads every part of the archive; false with the reason when it is not a
    // ZIP or has no main document.
    bool Carrega(const QString& p_Arquivo, QString* p_Erro);
    // Writes a new archive beside the target and moves it into place, so a
    // failure leaves no half-written file.
    bool Grava(const QString& p_Arquivo, QString* p_Erro);

    bool Existe(const QString& p_Parte) const;
    QStringList Partes() const { return m_Ordem; }
    // The parsed XML of a part (read once, whitespace-only text kept);
    // nullptr when the part is missing or is not XML.
    pugi::xml_document* Xml(const QString& p_Parte);
    QByteArray Bytes(const QString& p_Parte) const;
    void DefineBytes(const QString& p_Parte, const QByteArray& p_Dados);
    void DefineXml(const QString& p_Parte, std::unique_ptr<pugi::xml_document> p_Xml);

    // The relationships part of a part ("word/_rels/document.xml.rels").
    static QString ParteRelacoes(const QString& p_Parte);
    // The target part of a relationship of p_Parte, as a package path.
    QString AlvoRelacao(const QString& p_Parte, const QString& p_Id);
    // Adds a relationship and answers its new id.
    QString AdicionaRelacao(const QString& p_Parte, const QString& p_Tipo, const QString& p_Alvo);
    // The content type of a part named by an Override, or set one.
    QString TipoConteudo(const QString& p_Parte);
    void DefineTipoConteudo(const QString& p_Parte, const QString& p_Tipo);
    void GaranteExtensaoPadrao(const QString& p_Extensao, const QString& p_Tipo);
    // A part name not yet used: p_Prefixo + n + p_Sufixo.
    QString NomeLivre(const QString& p_Prefixo, const QString& p_Sufixo) const;

private:
    std::map<QString, QByteArray> m_Bytes;
    std::map<QString, std::unique_ptr<pugi::xml_document>> m_Xml;
    QStringList m_Ordem;
};
