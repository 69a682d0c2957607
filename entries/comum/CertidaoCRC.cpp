/*
 * Builds the certificate XML in memory and stores it as a file. MontaCertidaoCRC lays out the
 * envelope and calls the kind's two callbacks at their places, and both write through one TXmlCRC,
 * whose stream writer appends to a single string. Only the finished string is turned into Latin-1
 * bytes. GravaEAnunciaCertidaoCRC then takes those bytes to the kind's folder, under a free name,
 * and shows the clerk the outcome. An empty path is the sign of failure all along that chain.
 */
#include "entries/comum/CertidaoCRC.h"

#include "core/base/Texto.h"
#include "core/base/TextoXml.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QUuid>

namespace {

// The writer's text as the file's bytes, one line: the line ends and tabs
// (only values hold them, the text has no formatting) and every character
// beyond Latin-1 as references.
QByteArray Latin1ComReferencias(const QString& p_Texto)
{
    // Walking UCS-4 code points keeps a surrogate pair together: U+1F600 becomes the one reference
    // &#128512; and not two halves.
    QString t;
    t.reserve(p_Texto.size());
    for (const char32_t c : p_Texto.toUcs4()) {
        if (ReferenciaNumaLinhaXml(c) || c > 0xFF)
            t += QStringLiteral("&#") + QString::number(quint32(c)) + QLatin1Char(';');
        else
            t += QChar(char16_t(c));
    }
    // Whatever is left is at most U+00FF, so the encoder meets no character it cannot write.
    QStringEncoder latin1(QStringEncoder::Latin1);
    return latin1(t);
}

}  // namespace

// The writer keeps a pointer to m_Texto, so the string must stay declared before m_Xml: members
// are built in declaration order.
TXmlCRC::TXmlCRC()
    : m_Xml(&m_Texto)
{
    // Indentation would put line ends between the tags, and the conversion to bytes would turn
    // those into references too.
    m_Xml.setAutoFormatting(false);
}

void TXmlCRC::Elemento(const char* p_Nome, const QString& p_Valor)
{
    m_Xml.writeStartElement(QLatin1String(p_Nome));
    // Written even when empty, so the element keeps its closing tag.
    m_Xml.writeCharacters(RetiraCaracteresRecusadosXml(p_Valor));
    m_Xml.writeEndElement();
}

void TXmlCRC::Abre(const char* p_Nome)
{
    m_Xml.writeStartElement(QLatin1String(p_Nome));
}

// Closes the innermost open element, whatever its name, so calls must pair with Abre in nested
// order.
void TXmlCRC::Fecha() { m_Xml.writeEndElement(); }

void TXmlCRC::Registrado(const char* p_Tag, const TDocumentosCadastro& d, const QString& p_CepResidencia)
{
    Abre(p_Tag);
    Elemento("cep_res", p_CepResidencia);
    // A group of "NI" or blanks goes out as an empty element.
    Elemento("grupo_sanguineo", d.TemGrupoSanguineo() ? Apara(d.GRUPO_SANG) : QString());
    Abre("titulo_eleitor");
    Elemento("numero", d.TITULOELEITORAL);
    Elemento("zona_secao", d.TITULOELEIT_ZONA + QLatin1Char(' ') + d.TITULOELEIT_SECAO);
    Elemento("uf", d.UFTitulo);
    Elemento("municipio", d.CidadeTitulo);
    Fecha();
    Abre("documentos");
    auto documento = [this](const QString& p_Tipo, const QString& p_Numero, TDateTime p_Emissao,
                            const QString& p_Orgao, const QString& p_UF, TDateTime p_Validade) {
        // A document without a number writes no block at all.
        if (Apara(p_Numero).isEmpty())
            return;
        Abre("documento");
        Elemento("tipo_doc", p_Tipo);
        Elemento("numero", p_Numero);
        Elemento("data_emissao", TextoDataDocumento(p_Emissao));
        Elemento("orgao_emissor", p_Orgao);
        Elemento("uf_emissao", p_UF);
        Elemento("data_validade", TextoDataDocumento(p_Validade));
        Fecha();
    };
    documento(QStringLiteral("RG"), d.RG_NUMERO, d.RG_EXPEDICAO, d.RG_SIGLAORGAO, d.RG_UF, TDateTime());
    documento(QStringLiteral("PIS"), d.PIS_PASEP, d.PIS_NIT_EXPEDICAO, QString(), QString(), TDateTime());
    documento(QStringLiteral("PASSAPORTE"), d.PASSAPORTE, d.PASSAPORTE_EXPEDICAO, QStringLiteral("POLÍCIA FEDERAL"),
              QString(), d.PASSAPORTE_VALIDADE);
    documento(QStringLiteral("CARTÃO NACIONAL DE SAÚDE"), d.CARTAO_SUS, TDateTime(), QStringLiteral("MIN. DA SAÚDE"),
              QString(), TDateTime());
    documento(QStringLiteral("CNH"), d.CNH, d.CNH_EXPEDICAO, QStringLiteral("DETRAN"), Apara(d.UFCNH), d.CNH_VALIDADE);
    // The count looks at the same five numbers as the calls above, so this block of empty elements
    // appears only when none of them wrote one.
    if (d.DocumentoVazioNoCRC && ContaDocumentosCadastro(d) == 0) {
        Abre("documento");
        for (const char* e : {"tipo_doc", "numero", "data_emissao", "orgao_emissor", "uf_emissao", "data_validade"})
            Elemento(e, QString());
        Fecha();
    }
    // An empty list keeps both tags.
    m_Xml.writeCharacters(QString());
    // The first call closes <documentos>, the second the person's block opened with p_Tag.
    Fecha();
    Fecha();
}

// Each callback must close every element it opens; one left open would make the closing calls here
// end the wrong element.
QByteArray MontaCertidaoCRC(const QString& p_CNS, const std::function<void(TXmlCRC&)>& p_Corpo,
                            const std::function<void(TXmlCRC&)>& p_Registrados)
{
    TXmlCRC x;
    x.Abre("certidao");
    x.Elemento("numero_cnj", p_CNS);
    x.Abre("emissao");
    p_Corpo(x);
    x.Abre("anotacoes_cadastro");
    p_Registrados(x);
    x.Fecha();
    x.Fecha();
    x.Abre("rejeicao");
    x.Elemento("motivo_rejeicao", QString());
    x.Fecha();
    x.Fecha();
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + Latin1ComReferencias(x.Texto()) +
           QByteArrayLiteral("\r\n");
}

QString TextoObservacoesCRC(const QString& p_Observacao, const QString& p_FraseLivro, const QString& p_Averbacoes)
{
    const QString observacao = Apara(p_Observacao);
    // A blank observation adds no separator either, so the text then starts directly with the book
    // sentence.
    return (observacao.isEmpty() ? QString() : observacao + QLatin1Char(' ')) + p_FraseLivro + p_Averbacoes;
}

QString PastaCertidaoCRC(const QString& p_Tipo)
{
    const QString pasta = PastaPrograma() + QStringLiteral("CRC/CERTIDAO/") + p_Tipo + QLatin1Char('/');
    // A folder that could not be made is not reported here; opening the temporary file in it then
    // fails and gives the message.
    QDir().mkpath(pasta);
    return pasta;
}

QString NomeArquivoCRC(const QString& p_Nome)
{
    // The set the report exports leave out of their file names.
    static const QRegularExpression proibidos(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f]"));
    // Trimmed after the removal, because a character taken from the end can leave a blank there:
    // "ANA /" gives "ANA".
    return Apara(QString(p_Nome).remove(proibidos));
}

QString GravaArquivoCRC(const QString& p_Pasta, const QString& p_Nome, const QByteArray& p_Bytes, QString* p_Erro)
{
    // Stores the reason when the caller asked for it and answers the empty path, so a failure can
    // end in one return.
    auto erro = [p_Erro](const QString& p_Texto) {
        if (p_Erro)
            *p_Erro = p_Texto;
        return QString();
    };
    const QString nome = NomeArquivoCRC(p_Nome);
    // The temporary file lies in the target folder, so the final step is a rename within it and
    // the .XML name appears only once the content is complete.
    const QString temporario =
        p_Pasta + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp");
    {
        QFile f(temporario);
        // A short write or a failed flush counts as failure, as buffered bytes may reach the disk
        // only at the flush.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(p_Bytes) != p_Bytes.size() || !f.flush()) {
            // Read before close(), which resets the file's error.
            const QString motivo = f.errorString();
            f.close();
            QFile::remove(temporario);
            return erro(QStringLiteral("Não foi possível gravar o arquivo XML em ") + p_Pasta + QStringLiteral(": ") +
                        motivo);
        }
    }
    // The move never replaces: a name already taken tries the next.
    for (int n = 1; n < 10000; ++n) {
        // For the name ANA the tries are ANA.XML, ANA_2.XML and so on up to ANA_9999.XML.
        const QString caminho =
            p_Pasta + nome + (n == 1 ? QString() : QStringLiteral("_") + QString::number(n)) + QStringLiteral(".XML");
        if (QFile::exists(caminho))
            continue;
        // A name taken between the check and the rename makes the rename fail, and the loop goes
        // on to the next number.
        if (QFile::rename(temporario, caminho))
            return caminho;
    }
    QFile::remove(temporario);
    return erro(QStringLiteral("Não foi possível gravar o arquivo XML em ") + p_Pasta);
}

QString GravaEAnunciaCertidaoCRC(const QString& p_Tipo, const QString& p_Nome, const QByteArray& p_Bytes)
{
    const QString pasta = PastaCertidaoCRC(p_Tipo);
    QString erro;
    const QString caminho = GravaArquivoCRC(pasta, p_Nome, p_Bytes, &erro);
    if (caminho.isEmpty()) {
        ExibeMensagem(0, erro, MSG_ERRO);
        return QString();
    }
    ExibeMensagem(0, QStringLiteral("Arquivo XML gerado com sucesso.\r\n") + pasta + QStringLiteral("\r\n") +
                         QFileInfo(caminho).fileName(),
                  MSG_INFORMACAO, QString(), pasta);
    return caminho;
}
