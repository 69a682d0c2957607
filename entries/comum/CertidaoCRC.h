#pragma once
// The certificate file the registry offices' central takes for certificates
// asked on its site, shared by the three entries: the envelope, the person
// block with the registration documents, the observations text, and the
// file's place, name and bytes. A kind writes only its body:
//     const QByteArray bytes = MontaCertidaoCRC(cns, [&](TXmlCRC& x) { x.Elemento("nome_crianca", nome); ... },
//                                               [&](TXmlCRC& x) { x.Registrado("registrado", documentos); });
// The text goes as one line of ISO-8859-1 ended by CR LF; a character
// Latin-1 lacks, and a line end or tab inside a value, as character
// references.
#include "entries/comum/DocumentosRegistroCivil.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <functional>

class TXmlCRC {
public:
    TXmlCRC();
    // An element with its opening and closing tags, also when empty.
    void Elemento(const char* p_Nome, const QString& p_Valor);
    void Abre(const char* p_Nome);
    void Fecha();
    // One person's block: blood group, voter card and documents.
    void Registrado(const char* p_Tag, const TDocumentosCadastro& p_Documentos, const QString& p_CepResidencia = {});
    QString Texto() const { return m_Texto; }

private:
    QString m_Texto;
    QXmlStreamWriter m_Xml;
};

// The file's bytes: declaration, envelope, the kind's body inside
// <emissao> and its person block(s) inside <anotacoes_cadastro>.
QByteArray MontaCertidaoCRC(const QString& p_CNS, const std::function<void(TXmlCRC&)>& p_Corpo,
                            const std::function<void(TXmlCRC&)>& p_Registrados);

// The trimmed observation once, then a blank, then the book sentence and the
// annotation text.
QString TextoObservacoesCRC(const QString& p_Observacao, const QString& p_FraseLivro, const QString& p_Averbacoes);

// PastaPrograma() + "CRC/CERTIDAO/" + the kind's folder + "/", made when missing.
QString PastaCertidaoCRC(const QString& p_Tipo);
// The person's name without the characters a file name cannot hold.
QString NomeArquivoCRC(const QString& p_Nome);
// Writes the bytes whole as NOME.XML in the folder, or NOME_2.XML, NOME_3.XML
// ... when taken: never over another file, never a partial one. The path
// written, or empty with the reason.
QString GravaArquivoCRC(const QString& p_Pasta, const QString& p_Nome, const QByteArray& p_Bytes, QString* p_Erro);
// Writes the file into the kind's folder as GravaArquivoCRC does and tells
// the clerk where it went, or why it did not; the path, or empty.
QString GravaEAnunciaCertidaoCRC(const QString& p_Tipo, const QString& p_Nome, const QByteArray& p_Bytes);
