// The two documents of a paternity request, the mother's declaration and
// the request itself, filled from their Word templates with the saved
// request and its birth, and shown to the clerk.
#include "birth/paternidade/PaternidadeCTR.h"

#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/EstadoCivil.h"
#include "core/base/Mascaras.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/ObjetoWord.h"
#include "shell/empresa/InfoEmpresa.h"

#include <memory>

namespace {

// The content kinds passed to SubstituiTexto. TEXTO is the default of the substitui lambda below,
// so only the three date variables name DATA.
const QString TEXTO = QStringLiteral("TEXTO");
const QString DATA = QStringLiteral("DATA");

// Runs the select and hands the caller a dataset standing on its first row. The result is null
// when there is no data client; Campo and Data test for that, so a read that brought nothing
// prints as blanks.
std::unique_ptr<TDataSetMemoria> Le(const QString& p_Sql)
{
    TDMClient* cliente = DMClient();
    auto ds = cliente ? cliente->GetClientDataSet(p_Sql) : nullptr;
    // Campo and Data read the current row and never move the cursor, so the position has to be set
    // here.
    if (ds)
        ds->Primeiro();
    return ds;
}

// The trimmed text of the first row's column; "" with no row.
QString Campo(const std::unique_ptr<TDataSetMemoria>& p_Ds, const char* p_Nome)
{
    // A null dataset counts as one without rows, so the callers need no test of their own.
    if (!p_Ds || p_Ds->Vazio())
        return QString();
    return Apara(p_Ds->CampoPorNome(QString::fromLatin1(p_Nome)).ComoTexto());
}

// The date part of a column as text, with the same guard as Campo: empty for a null dataset or one
// without rows.
QString Data(const std::unique_ptr<TDataSetMemoria>& p_Ds, const char* p_Nome)
{
    if (!p_Ds || p_Ds->Vazio())
        return QString();
    return p_Ds->CampoPorNome(QString::fromLatin1(p_Nome)).ComoDataHora().TextoData();
}

// "telefone " + the area code in brackets when given + 99999-9999; empty
// without a number.
QString Telefone(const QString& p_DDD, const QString& p_Numero)
{
    // Only the number decides: an area code without a number gives an empty text, not a lone
    // "telefone (41)".
    if (Apara(p_Numero).isEmpty())
        return QString();
    // With "41" and "987654321" the result is "telefone (41)98765-4321"; without an area code it
    // is "telefone 98765-4321". The doubled backslash is a single one in the mask, where it marks
    // the hyphen as a literal.
    return QStringLiteral("telefone ") +
           (Apara(p_DDD).isEmpty() ? QString() : QLatin1Char('(') + Apara(p_DDD) + QLatin1Char(')')) +
           AplicaMascaraEdicao(QStringLiteral("99999\\-9999;0; "), Apara(p_Numero));
}

// A number with at least three digits ("007", "012", "1234").
QString TresDigitos(const QString& p_Numero)
{
    // Pads on the left and never cuts: "7" becomes "007" and "1234" stays as it is. An empty text
    // comes out as "000".
    return Apara(p_Numero).rightJustified(3, QLatin1Char('0'));
}

// The state's full name; empty for no state.
QString NomeEstado(const QString& p_UF)
{
    // The left joins below give no state when no city is linked, and that case has to print as a
    // blank without a lookup.
    return p_UF.isEmpty() ? QString() : RetornaNomeEstado(p_UF);
}

// Closes the progress window on every way out.
struct TProgresso {
    // The initializer opens the window, so declaring a TProgresso is enough to show it. The
    // pointer lets go of it when the local goes out of scope, which also covers the early return
    // after CriaDocumento.
    std::unique_ptr<TfrmProcessando> janela{MostraProcessando(nullptr, QStringLiteral("Montando arquivo..."), true, 100)};
};

}  // namespace

// Finds the template, loads the saved request, reads the birth and the father's cities, replaces
// the template's variables one by one and shows the result. The document type chooses only the
// template: both documents are offered the same values, so a variable added here is available to
// either.
void TPaternidadeCTR::ImprimeDocumentoPaternidade(TTipoDocPaternidade p_TipoDoc, int p_CodPaternidade,
                                                  const QString& p_EscreventeAssina,
                                                  const QString& p_CargoEscreventeAssina)
{
    // Any type other than tdSolicitacao takes the declaration's template.
    const QString modelo = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + QStringLiteral("MODELOS/") +
                           (p_TipoDoc == tdSolicitacao ? QStringLiteral("PaternidadeSolicitacao.DOT")
                                                       : QStringLiteral("PaternidadeDeclaracao.DOT"));
    // The path answered here, not the one built above, is what CriaDocumento opens. An empty
    // answer means no template, and the message then shows the built path so the clerk can see
    // where the file was expected.
    const QString encontrado = LocalizaArquivoSemCaixa(modelo);
    if (encontrado.isEmpty()) {
        GravaLog(QStringLiteral("Impressão documento paternidade : Modelo não localizado ") + modelo,
                 TInfoConexao::LogAtivo);
        ExibeMensagem(0, QStringLiteral("Arquivo não localizado.\r\n") + modelo, MSG_INFORMACAO);
        return;
    }
    // Declared after the template check, so the message box above appears without a progress
    // window. It must stay a local of the whole method to remain open until the document is shown.
    TProgresso progresso;
    GravaLog(QStringLiteral("Impressão documento paternidade: Carregando dados da paternidade"),
             TInfoConexao::LogAtivo);
    const auto pedido = CarregaObjeto(QString::number(p_CodPaternidade));
    TObjetoWord_DUXOR word;
    if (!word.CriaDocumento(encontrado))
        return;
    AvancaProcessando(10);
    // The birth with the mother's two cities: CODCIDADE is where she lives and CODCIDADE_1 where
    // she was born. Left joins keep the birth's row when either city is not filled in.
    const auto nascimento = Le(
        QStringLiteral("SELECT N.NOME, N.LIVRONASCIMENTO, N.FOLHANASCIMENTO, N.FRENTEVERSO, N.ORDEMNASCIMENTO, "
                       "N.DATAREGISTRO, N.SEXO, N.DATANASC, N.NOMEMAE, N.PROFISSAOMAE, N.ESTADOCIVILMAE, N.DOC_MAE, "
                       "N.ENDERECO, N.NUMEROPREDIO, N.BAIRRO, N.TELEFONEMAE, N.AVOMATERNO, N.AVOMATERNA, "
                       "CRM.CIDADE AS CIDADERESIDMAE, CRM.ESTADO AS ESTADORESIDMAE, CNM.CIDADE AS "
                       "CIDADENATURALMAE, CNM.ESTADO AS ESTADONATURALMAE FROM NASCIMENTO N LEFT JOIN CIDADE CRM ON "
                       "(N.CODCIDADE = CRM.CODCIDADE) LEFT JOIN CIDADE CNM ON (N.CODCIDADE_1 = CNM.CODCIDADE) WHERE "
                       "CODNASCIMENTO = ") +
        QString::number(pedido->CODNASCIMENTO));
    // The father's columns run the other way round from the mother's: in PATERNIDADE, CODCIDADE is
    // the birthplace and CODCIDADE_1 the residence. Swapping them would print the two cities in
    // each other's place.
    const auto cidadesPai = Le(
        QStringLiteral("SELECT R.CIDADE AS CIDADERESPAI, R.ESTADO AS UFRESPAI, N.CIDADE AS CIDADENATPAI, N.ESTADO AS "
                       "UFNATPAI FROM PATERNIDADE P LEFT JOIN CIDADE R ON (P.CODCIDADE_1 = R.CODCIDADE) LEFT JOIN "
                       "CIDADE N ON (P.CODCIDADE = N.CODCIDADE) WHERE P.CODPATERNIDADE = ") +
        QString::number(pedido->CODPATERNIDADE));
    // Variable names are read as UTF-8 because many carry accents, such as "NOMEMÃE"; read as
    // Latin-1 they would not match the template.
    const auto substitui = [&word](const char* p_Variavel, const QString& p_Conteudo, const QString& p_Tipo = TEXTO) {
        word.SubstituiTexto(QString::fromUtf8(p_Variavel), p_Conteudo, p_Tipo, QString(), false, false);
    };
    const auto& n = nascimento;
    const QString sexo = Campo(n, "SEXO");
    const QString termo = Campo(n, "ORDEMNASCIMENTO");
    substitui("FOLHA", TresDigitos(Campo(n, "FOLHANASCIMENTO")));
    substitui("LIVRO", TresDigitos(Campo(n, "LIVRONASCIMENTO")));
    // A term number of 0 prints as a blank; any other value prints as stored.
    substitui("ORDEM", termo == QLatin1String("0") ? QString() : termo);
    // The front of a page is a blank, which the fill takes only as the
    // text of an empty value.
    word.SubstituiTexto(QStringLiteral("FV"),
                        Campo(n, "FRENTEVERSO") == QLatin1String("V") ? QStringLiteral("V") : QString(), TEXTO,
                        QStringLiteral(" "), false, false);
    substitui("DATALAVRADO", Data(n, "DATAREGISTRO"), DATA);
    // Every document prints the server's date.
    substitui("DATAATUAL", DataServidor::Valor().ParteData().TextoData(), DATA);
    substitui("DATANASC", Data(n, "DATANASC"), DATA);
    // Anything but M or F, an empty value included, prints as IGNORADO.
    substitui("SEXO", sexo == QLatin1String("M")   ? QStringLiteral("MASCULINO")
                      : sexo == QLatin1String("F") ? QStringLiteral("FEMININO")
                                                   : QStringLiteral("IGNORADO"));
    substitui("NOME", Campo(n, "NOME"));
    // The word ending that agrees with the child: "a" for F, and "o" for M as well as for an
    // unknown sex.
    substitui("GÊNERO", sexo == QLatin1String("F") ? QStringLiteral("a") : QStringLiteral("o"));
    AvancaProcessando(20);
    substitui("NOMEMÃE", Campo(n, "NOMEMAE"));
    substitui("PROFISSÃOMÃE", Campo(n, "PROFISSAOMAE"));
    substitui("ESTADOCIVILMÃE",
              Apara(TNascimentoCTR::RetornaNomeEstadoCivil(Campo(n, "ESTADOCIVILMAE"), QStringLiteral("F"))));
    substitui("DOCMÃE", Campo(n, "DOC_MAE"));
    substitui("ENDEREÇOMÃE", Campo(n, "ENDERECO"));
    substitui("NÚMEROPRÉDIOMÃE", Campo(n, "NUMEROPREDIO"));
    substitui("BAIRROMÃE", Campo(n, "BAIRRO"));
    // The birth query has no area code column for the mother, so her number prints without
    // brackets.
    substitui("TELEFONEMÃE", Telefone(QString(), Campo(n, "TELEFONEMAE")));
    substitui("AVÔMATERNO", Campo(n, "AVOMATERNO"));
    substitui("AVÓMATERNA", Campo(n, "AVOMATERNA"));
    substitui("CIDADERESMÃE", Campo(n, "CIDADERESIDMAE"));
    substitui("UFRESMÃE", Campo(n, "ESTADORESIDMAE"));
    substitui("UFRESMÃEEXTENSO", NomeEstado(Campo(n, "ESTADORESIDMAE")));
    substitui("NATURALIDADEMÃE", Campo(n, "CIDADENATURALMAE"));
    substitui("UFNATMÃE", Campo(n, "ESTADONATURALMAE"));
    AvancaProcessando(20);
    // A reference into pedido, which therefore has to live until the last replacement.
    const TPaternidadeCTR& p = *pedido;
    substitui("NOMEPATERN", p.NOME);
    substitui("ESTADOCIVILPATERN", DescricaoEstadoCivil(p.ESTADOCIVIL, QStringLiteral("M")));
    substitui("PROFISSÃOPATERN", p.PROFISSAO);
    substitui("DOCUMENTOPATERN", p.DOCUMENTO);
    substitui("ENDEREÇOPATERN", p.ENDERECO);
    substitui("NÚMEROPRÉDIOPATERN", p.NUMEROPREDIO);
    substitui("COMPLEMENTOPATERN", p.COMPLEMENTO);
    substitui("BAIRROPATERN", p.BAIRRO);
    substitui("TELEFONEPATERN", Telefone(p.DDD, p.TELEFONE));
    substitui("CIDADERESPATERN", Campo(cidadesPai, "CIDADERESPAI"));
    substitui("UFRESPATERN", Campo(cidadesPai, "UFRESPAI"));
    substitui("UFRESPATERNOEXTENSO", NomeEstado(Campo(cidadesPai, "UFRESPAI")));
    substitui("CIDADENATPATERN", Campo(cidadesPai, "CIDADENATPAI"));
    substitui("UFNATPATERN", Campo(cidadesPai, "UFNATPAI"));
    substitui("UFNATPATERNOEXTENSO", NomeEstado(Campo(cidadesPai, "UFNATPAI")));
    substitui("AVÓPATERN", p.AVOPATERNA);
    substitui("AVÔPATERN", p.AVOPATERNO);
    // The remarks come from a memo and may be long, so they go through the long-text replacement
    // instead of substitui.
    word.SubstituiTextoLongo_String(QStringLiteral("OBSERVAÇÃOPATERN"), p.OBSERVACAO, false);
    AvancaProcessando(20);
    // One flag picks both name and title, so the two always belong to the same person. Any value
    // other than "T" selects the substitute.
    const bool titular = TInfoEmpresa::OficialEmExercicio == QLatin1String("T");
    substitui("OFICIAL", titular ? TInfoEmpresa::Titular : TInfoEmpresa::Substituto);
    substitui("CARGOOFICIAL", titular ? TInfoEmpresa::CargoTitular : TInfoEmpresa::CargoSubstituto);
    const QString digitador = TUsuarioLogado::NomeCompleto;
    substitui("NOMECOMPLETODIGITADOR", digitador);
    // The first word of the full name: "Ana Souza" gives "Ana", and a name without blanks is used
    // whole.
    substitui("NOMEDIGITADOR", digitador.section(QLatin1Char(' '), 0, 0));
    substitui("CIDADEUF_CART", FormataNomeProprio(Apara(TInfoEmpresa::Cidade)) + QLatin1Char('-') +
                                   TInfoEmpresa::Estado);
    substitui("ESCREVENTE", p_EscreventeAssina);
    substitui("CARGOESCREVENTE", p_CargoEscreventeAssina);
    AvancaProcessando(20);
    AtualizaMensagemProcessando(QStringLiteral("Finalizando..."));
    // Shown from a working file under TEMP, unsaved and unprinted, for the clerk.
    word.MostraDocumento();
    GravaLog(QStringLiteral("Impressão documento paternidade: Fim da impressão"), TInfoConexao::LogAtivo);
}
