/*
 * Exports one marriage process to an XML file with three groups under one root: the process, the
 * groom and the bride. Two tables drive the output, giving for each element its name, its column
 * and how the value becomes text, so a new field needs only a new table entry. GeraXMLProcesso
 * first loads and checks all three rows, then opens the file, writes the groups and commits. A
 * failure at any step returns false with a message and leaves the target untouched.
 */
#include "marriage/documentos/XMLImportaExportaProcesso.h"

#include "entries/comum/CertidaoCRC.h"
#include "core/base/Texto.h"
#include "core/base/TextoXml.h"
#include "core/data/MapaClasse.h"
#include "core/system/PastaPrograma.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <initializer_list>

namespace {

// Selects the conversion in ValorDaColuna; a new form needs its own case there, or it is written
// as plain text.
enum class TForma { Inteiro, Texto, Data, Valor };

// One element of a group: its name, the column it carries and the column's
// form. In the parties' groups "%1" stands for NOIVO or NOIVA.
struct TElemento {
    // The element's name in the file. It may differ from the column, so a column can be renamed
    // without changing the file's layout.
    const char* Nome;
    const char* Coluna;
    TForma Forma;
};

using F = TForma;

// Entry order is the order in the file. Names and columns agree except for LETRALIVRO, which reads
// LETRA_LIVRO. The braced array lives as long as this namespace-level list, so iterating it later
// is valid.
const std::initializer_list<TElemento> CASAMENTO = {
    {"LIVROCASAMENTO", "LIVROCASAMENTO", F::Inteiro},
    {"FOLHACASAMENTO", "FOLHACASAMENTO", F::Inteiro},
    {"FRENTEVERSO", "FRENTEVERSO", F::Texto},
    {"ORDEMCASAMENTO", "ORDEMCASAMENTO", F::Inteiro},
    {"DATAREGISTRO", "DATAREGISTRO", F::Data},
    {"DATAPROCESSO", "DATAPROCESSO", F::Data},
    {"OBSERVACAO", "OBSERVACAO", F::Texto},
    {"DATACASAMENTO", "DATACASAMENTO", F::Data},
    {"IGREJA", "IGREJA", F::Texto},
    {"REGIMEDEBENS", "REGIMEDEBENS", F::Texto},
    {"DATAINICIOUE", "DATAINICIOUE", F::Data},
    {"CELEBRANTE", "CELEBRANTE", F::Texto},
    {"TESTEMUNHAS", "TESTEMUNHAS", F::Texto},
    {"TESTEMUNHACASAMENTO", "TESTEMUNHACASAMENTO", F::Texto},
    {"DATAPUBLICACAO", "DATAPUBLICACAO", F::Data},
    {"DATAHABILITACAO", "DATAHABILITACAO", F::Data},
    {"DATATERMOVISTA", "DATATERMOVISTA", F::Data},
    {"DISPENSAEDITAL", "DISPENSAEDITAL", F::Texto},
    {"AUTORIZADO", "AUTORIZADO", F::Texto},
    {"DOCUMENTOSEXIGIDOS", "DOCUMENTOSEXIGIDOS", F::Texto},
    {"GRATUITO", "GRATUITO", F::Texto},
    {"LOCALCASAMENTO", "LOCALCASAMENTO", F::Texto},
    {"TIPOCASAMENTO", "TIPOCASAMENTO", F::Texto},
    {"FONE", "FONE", F::Texto},
    {"OUTROFONE", "OUTROFONE", F::Texto},
    {"DATAAGENDAMENTO", "DATAAGENDAMENTO", F::Data},
    {"ANOTACAOREGIMEBENS", "ANOTACAOREGIMEBENS", F::Texto},
    {"NOMELOCALCASAMENTO", "NOMELOCALCASAMENTO", F::Texto},
    {"VALORBASEFUNJEC", "VALORBASEFUNJEC", F::Valor},
    {"BASEFUNJECCASAMENTO", "BASEFUNJECCASAMENTO", F::Valor},
    {"LIVROEDITAL", "LIVROEDITAL", F::Texto},
    {"FOLHAEDITAL", "FOLHAEDITAL", F::Inteiro},
    {"FVEDITAL", "FVEDITAL", F::Texto},
    {"ORDEMEDITAL", "ORDEMEDITAL", F::Inteiro},
    {"SITUACAOREGISTRO", "SITUACAOREGISTRO", F::Texto},
    {"MOTIVOCANCELADO", "MOTIVOCANCELADO", F::Texto},
    {"TIPOREGISTRO", "TIPOREGISTRO", F::Texto},
    {"CODJORNAL", "CODJORNAL", F::Inteiro},
    {"CODCIDADE", "CODCIDADE", F::Inteiro},
    {"CODLOCALIDADE", "CODLOCALIDADE", F::Inteiro},
    {"DIAINICIOUE", "DIAINICIOUE", F::Inteiro},
    {"MESINICIOUE", "MESINICIOUE", F::Inteiro},
    {"ANOINICIOUE", "ANOINICIOUE", F::Inteiro},
    {"DATAJULGADOUE", "DATAJULGADOUE", F::Data},
    {"FOLHASENTENCAUE", "FOLHASENTENCAUE", F::Inteiro},
    {"LETRALIVRO", "LETRA_LIVRO", F::Texto},
    {"MATRICULA", "MATRICULA", F::Texto},
    {"MATRICULA_EDITAL", "MATRICULA_EDITAL", F::Texto},
    {"ID_MOVIMENTO", "ID_MOVIMENTO", F::Inteiro},
    {"COMUNITARIO", "COMUNITARIO", F::Texto},
    {"DATADIGITADO", "DATADIGITADO", F::Data},
    {"HOMOAFETIVO", "HOMOAFETIVO", F::Texto},
    {"HAB_OUTRA_SERVENTIA", "HAB_OUTRA_SERVENTIA", F::Texto},
};

// Serves both parties: three entries carry "%1" and the rest name columns that must exist in both
// tables. Two elements differ from their columns: DTAOBITOMAE reads DATAOBITOMAE and
// FOLHANASCIMENTO reads FOLHANASCNOIV.
const std::initializer_list<TElemento> PARTE = {
    {"NOME%1", "NOME%1", F::Texto},
    {"NOVONOME%1", "NOVONOME%1", F::Texto},
    {"PROFISSAO", "PROFISSAO", F::Texto},
    {"ESTADOCIVIL%1", "ESTADOCIVIL%1", F::Texto},
    {"ENDERECO", "ENDERECO", F::Texto},
    {"BAIRRO", "BAIRRO", F::Texto},
    {"NUMEROPREDIO", "NUMEROPREDIO", F::Texto},
    {"CEP", "CEP", F::Texto},
    {"COMPLEMENTO", "COMPLEMENTO", F::Texto},
    {"DOCIDENT", "DOCIDENT", F::Texto},
    {"RG_NUMERO", "RG_NUMERO", F::Texto},
    {"RG_ORGAOEMISSOR", "RG_ORGAOEMISSOR", F::Texto},
    {"RG_SIGLAORGAO", "RG_SIGLAORGAO", F::Texto},
    {"RG_UF", "RG_UF", F::Texto},
    {"CPF", "CPF", F::Texto},
    {"DATANASC", "DATANASC", F::Data},
    {"NOMEPAI", "NOMEPAI", F::Texto},
    {"NOMEMAE", "NOMEMAE", F::Texto},
    {"DATANASCPAI", "DATANASCPAI", F::Data},
    {"DATAOBITOPAI", "DATAOBITOPAI", F::Data},
    {"DI_PAI", "DI_PAI", F::Texto},
    {"DATANASCMAE", "DATANASCMAE", F::Data},
    {"DTAOBITOMAE", "DATAOBITOMAE", F::Data},
    {"DI_MAE", "DI_MAE", F::Texto},
    {"PROCURADOR", "PROCURADOR", F::Texto},
    {"TUTOR", "TUTOR", F::Texto},
    {"AROGO", "AROGO", F::Texto},
    {"ULTIMOCONJUGE", "ULTIMOCONJUGE", F::Texto},
    {"CONSENTIMENTOPAI", "CONSENTIMENTOPAI", F::Texto},
    {"CONSENTIMENTOMAE", "CONSENTIMENTOMAE", F::Texto},
    {"LIVRONASCIMENTO", "LIVRONASCIMENTO", F::Inteiro},
    {"ORDEMNASCIMENTO", "ORDEMNASCIMENTO", F::Inteiro},
    {"FOLHANASCIMENTO", "FOLHANASCNOIV", F::Inteiro},
    {"LETRALIVRO", "LETRALIVRO", F::Texto},
    {"FVLIVRONASC", "FVLIVRONASC", F::Texto},
    {"DATAREGISTRO", "DATAREGISTRO", F::Data},
    {"CODCIDADE", "CODCIDADE", F::Inteiro},
    {"CODCIDADE_1", "CODCIDADE_1", F::Inteiro},
    {"CODCIDADE_2", "CODCIDADE_2", F::Inteiro},
    {"CODCIDADE_3", "CODCIDADE_3", F::Inteiro},
    {"CODCIDADE_4", "CODCIDADE_4", F::Inteiro},
    {"CODCIDADE_5", "CODCIDADE_5", F::Inteiro},
    {"CODCIDADE_6", "CODCIDADE_6", F::Inteiro},
    {"CODNACAO", "CODNACAO", F::Inteiro},
    {"CODNACAO_1", "CODNACAO_1", F::Inteiro},
    {"CODNACAO_2", "CODNACAO_2", F::Inteiro},
    {"CNRC_CI", "CNRC_CI", F::Texto},
    {"PAIFALECIDO", "PAIFALECIDO", F::Texto},
    {"MAEFALECIDA", "MAEFALECIDA", F::Texto},
    {"PROFISSAOPAI", "PROFISSAOPAI", F::Texto},
    {"PROFISSAOMAE", "PROFISSAOMAE", F::Texto},
    {"ESTADOCIVILPAI", "ESTADOCIVILPAI", F::Texto},
    {"ESTADOCIVILMAE", "ESTADOCIVILMAE", F::Texto},
    {"ENDERECOPAI", "ENDERECOPAI", F::Texto},
    {"ENDERECOMAE", "ENDERECOMAE", F::Texto},
    {"NUMEROPREDIOPAI", "NUMEROPREDIOPAI", F::Texto},
    {"NUMEROPREDIOMAE", "NUMEROPREDIOMAE", F::Texto},
    {"BAIRROPAI", "BAIRROPAI", F::Texto},
    {"BAIRROMAE", "BAIRROMAE", F::Texto},
    {"SEXO", "SEXO", F::Texto},
    {"CODCARTORIO", "CODCARTORIO", F::Inteiro},
    {"DATA_CASAMENTO_CRC", "DATA_CASAMENTO_CRC", F::Data},
};

// Reads the column by name through the model's generic Valor, so one routine serves the process
// and both parties.
QString ValorDaColuna(const TModel& p_Objeto, const QString& p_Coluna, TForma p_Forma)
{
    const QVariant v = p_Objeto.Valor(p_Coluna);
    switch (p_Forma) {
    // A null number becomes "0", so the file does not tell an empty column from a stored zero. No
    // thousands separator is added: 1234 gives "1234".
    case TForma::Inteiro: return QString::number(v.toInt());
    case TForma::Data: return v.value<TDateTime>().TextoData();
    // The amount as the program writes it ("1234,56", "0"), from its exact value.
    case TForma::Valor: return Mapa::TValor<Currency>::Texto(v.value<Currency>());
    case TForma::Texto: break;
    }
    // Text goes out as stored, without trimming.
    return v.toString();
}

// One group, its elements in the table's order; false with the column's name
// when a value cannot go into the file.
bool EscreveGrupo(QXmlStreamWriter& p_Xml, const QString& p_Grupo, const TModel& p_Objeto,
                  const std::initializer_list<TElemento>& p_Elementos, const QString& p_Palavra, QString& p_MsgErro)
{
    // The element is opened before any value is checked. After a false return it is still open, so
    // the caller must abandon the document.
    p_Xml.writeStartElement(p_Grupo);
    for (const TElemento& e : p_Elementos) {
        // "NOME%1" with NOIVA gives NOMENOIVA. The process group passes an empty word, which
        // changes nothing because its entries hold no "%1".
        const QString coluna = QString::fromLatin1(e.Coluna).replace(QStringLiteral("%1"), p_Palavra);
        const QString valor = ValorDaColuna(p_Objeto, coluna, e.Forma);
        bool recusado = false;
        // Called just for the flag: its cleaned text is dropped, so a bad character stops the
        // export instead of vanishing silently from the data.
        RetiraCaracteresRecusadosXml(valor, &recusado);
        if (recusado) {
            // Names the column, not the element, since the column is where the value has to be
            // corrected: for the book letter the message says LETRA_LIVRO.
            p_MsgErro = QStringLiteral("O campo ") + coluna + QStringLiteral(" de ") + p_Grupo +
                        QStringLiteral(" contém um caractere que não pode ser gravado em XML.");
            return false;
        }
        // The element is written even when the value is empty, so a group has the same elements in
        // every file.
        p_Xml.writeStartElement(QString::fromLatin1(e.Nome).replace(QStringLiteral("%1"), p_Palavra));
        EscreveTextoXml(p_Xml, valor);
        p_Xml.writeEndElement();
    }
    p_Xml.writeEndElement();
    return true;
}

}  // namespace

// Clears the message first, so after a success p_MsgErro is empty and holds nothing from an
// earlier call.
bool TXML_ImportaExportaProcesso::ExportaXMLProcesso(const QString& p_Arquivo, int p_CodProcesso, QString& p_MsgErro)
{
    p_MsgErro.clear();
    return GeraXMLProcesso(p_Arquivo, p_CodProcesso, p_MsgErro);
}

bool TXML_ImportaExportaProcesso::GeraXMLProcesso(const QString& p_Arquivo, int p_CodProcesso, QString& p_MsgErro)
{
    const auto casamento = TCasamentoCTR::CarregaObjeto(QString::number(p_CodProcesso));
    // The loaded row is recognised by its own key matching the one requested. Zero and negatives
    // are refused apart, because an object whose PROCESSO is 0 would match a request for 0.
    if (p_CodProcesso <= 0 || casamento->PROCESSO != p_CodProcesso) {
        p_MsgErro = QStringLiteral("Processo de casamento ") + QString::number(p_CodProcesso) +
                    QStringLiteral(" não localizado.");
        return false;
    }
    // The parties' codes come from the process row, so this must follow the check above.
    const auto noivo = TNoivoCTR::CarregaObjeto(QString::number(casamento->CODNOIVO));
    const auto noiva = TNoivaCTR::CarregaObjeto(QString::number(casamento->CODNOIVA));
    // One mismatch is enough to refuse the export; the message does not say which of the two is
    // missing.
    if (noivo->CODNOIVO != casamento->CODNOIVO || noiva->CODNOIVA != casamento->CODNOIVA) {
        p_MsgErro = QStringLiteral("Noivos do processo de casamento ") + QString::number(p_CodProcesso) +
                    QStringLiteral(" não localizados.");
        return false;
    }

    // Written beside the target and moved over it whole: a failure leaves
    // no partial file.
    QSaveFile arquivo(p_Arquivo);
    // Opened only after the three rows are verified, so an unknown process never touches the disk
    // here.
    if (!arquivo.open(QIODevice::WriteOnly)) {
        p_MsgErro = arquivo.errorString();
        return false;
    }
    QXmlStreamWriter xml(&arquivo);
    // Adds line breaks and indentation between elements for reading; the values themselves are not
    // altered.
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("PROCESSOCASAMENTO-DUXOR"));
    // Evaluation stops at the first group that fails, so p_MsgErro keeps that group's message and
    // later groups are not written.
    if (!EscreveGrupo(xml, QStringLiteral("CASAMENTO"), *casamento, CASAMENTO, QString(), p_MsgErro) ||
        !EscreveGrupo(xml, QStringLiteral("NOIVO"), *noivo, PARTE, QStringLiteral("NOIVO"), p_MsgErro) ||
        !EscreveGrupo(xml, QStringLiteral("NOIVA"), *noiva, PARTE, QStringLiteral("NOIVA"), p_MsgErro)) {
        // Discards the temporary file; the message was already set by EscreveGrupo.
        arquivo.cancelWriting();
        return false;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The order matters: a write error skips commit(), and the QSaveFile then drops its temporary
    // when destroyed. Only a successful commit() replaces the target.
    if (xml.hasError() || !arquivo.commit()) {
        p_MsgErro = arquivo.errorString();
        return false;
    }
    return true;
}

// Creates the folder but not the file. The same pair of names gives the same path, so a second
// export replaces the first.
QString TXML_ImportaExportaProcesso::ArquivoExportacao(const QString& p_NomeNoivo, const QString& p_NomeNoiva)
{
    // Joined without a separator, so PastaPrograma() has to end in one.
    const QString pasta = PastaPrograma() + QStringLiteral("TEMP/");
    // Creates missing parent folders too, and an existing folder is no error.
    QDir().mkpath(pasta);
    // Without the characters a file name cannot hold, so the file stays in TEMP.
    auto nome = [](const QString& p_Nome) { return NomeArquivoCRC(p_Nome).replace(QLatin1Char(' '), QLatin1Char('_')); };
    // Blanks are replaced after the name is cleaned: "ANA DIAS" becomes "ANA_DIAS". The double
    // underscores around "E" mark where one name ends and the other begins.
    return pasta + QStringLiteral("PROCESSO_CASAMENTO_") + nome(p_NomeNoivo) + QStringLiteral("__E__") +
           nome(p_NomeNoiva) + QStringLiteral(".XML");
}
