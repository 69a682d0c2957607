/*
 * Prepares, checks and numbers the cases of the Livro de Feitos. A new case takes its book, page,
 * term and yearly order from the client's answer, and a stored one is read by its key. Before a
 * save, PodeGravar tidies the texts, refuses a case whose kind lacks its linked record, and then
 * rebuilds two lists of columns: those without a value that may be null and those without a value
 * that may not. One table of kinds serves both that refusal and the wording of a kind.
 */
#include "entries/feitos/FeitoCTR.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"

namespace {

// The kinds whose case must name its record, in the order they are tested.
struct TTipoFeito {
    const char* tipo;
    // UTF-8 bytes, so they are read with fromUtf8; read as Latin-1 the accent of "Óbito" would
    // come out garbled.
    const char* texto;
    // Pointer to the member that holds the key of the linked record, so one loop can test a
    // different field for each kind.
    int TFeitoCTR::*chave;
    const char* mensagem;
};

// Both marriage kinds point to PROCESSO, so "CC" and "CR" differ here only in their texts. A kind
// added to this table gets its wording in TextoTipo and its required key in PodeGravar at once.
const TTipoFeito TiposFeito[] = {
    {"NA", "Nascimento", &TFeitoCTR::CODNASCIMENTO, "Informe o Registro de Nascimento"},
    {"CC", "Casamento Civil", &TFeitoCTR::PROCESSO, "Informe o Registro de Casamento Civil"},
    {"CR", "Casamento Religioso", &TFeitoCTR::PROCESSO, "Informe o Registro de Casametno Religioso"},
    {"OB", "Óbito", &TFeitoCTR::CODOBITO, "Informe o Registro de Óbito"},
    {"LE", "Livro E", &TFeitoCTR::CODLIVROE, "Informe o Registro do Livro E"},
};

}  // namespace

QString TFeitoCTR::TextoTipo(const QString& p_Tipo)
{
    // "UE" stands outside the table because it has a wording but no record that must be named; a
    // row for it would make PodeGravar demand a key.
    if (p_Tipo == QLatin1String("UE"))
        return QStringLiteral("União Estável");
    for (const TTipoFeito& t : TiposFeito)
        if (p_Tipo == QLatin1String(t.tipo))
            return QString::fromUtf8(t.texto);
    return QString();
}

// Changes the object as well as checking it: the trimmed texts and the default of REG_TARDIO stay
// in the fields even when the answer is false.
bool TFeitoCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion needs no valid fields, so it leaves before anything is trimmed or listed.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    REQUERENTE = Apara(REQUERENTE);
    DDD = Apara(DDD);
    // The telephone is stored right-aligned in nine places, never NULL.
    TELEFONE = Apara(TELEFONE).rightJustified(9, QLatin1Char(' '));
    // Trimmed before the tests below, which compare whole texts: "S " in REG_TARDIO would
    // otherwise not count as "S".
    for (QString* t : {&TIPO, &NUMPROCESSO_MP, &TIPOINCLUSAO, &STATUS, &REG_TARDIO})
        *t = Apara(*t);
    if (REG_TARDIO.isEmpty())
        REG_TARDIO = QStringLiteral("N");

    // A late birth registration comes before its birth record.
    if (REG_TARDIO != QLatin1String("S"))
        for (const TTipoFeito& t : TiposFeito)
            if (TIPO == QLatin1String(t.tipo) && this->*t.chave == 0) {
                // With TIPO "OB" and CODOBITO 0 the message for the death record is shown and the
                // save stops here, before the two lists are rebuilt.
                ExibeMensagem(0, QString::fromUtf8(t.mensagem), MSG_INFORMACAO);
                return false;
            }

    // Emptied on each pass, or a second attempt to save would still carry the columns of the
    // first.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    if (DDD.isEmpty())
        LISTA_NULOS << QStringLiteral("DDD");
    if (TELEFONE.isEmpty())
        LISTA_NULOS << QStringLiteral("TELEFONE");
    if (NUMPROCESSO_MP.isEmpty())
        LISTA_NULOS << QStringLiteral("NUMPROCESSO_MP");
    // A key of 0 means no linked record. A birth case with CODNASCIMENTO 15 and the other keys at
    // 0 lists CODOBITO, PROCESSO and CODLIVROE as null.
    const std::pair<const char*, int> ligacoes[] = {
        {"CODNASCIMENTO", CODNASCIMENTO}, {"CODOBITO", CODOBITO}, {"PROCESSO", PROCESSO}, {"CODLIVROE", CODLIVROE}};
    for (const auto& [coluna, valor] : ligacoes)
        if (valor == 0)
            LISTA_NULOS << QString::fromLatin1(coluna);

    // From here on the required columns without a value are gathered. They do not change the
    // answer of this method, which is still true; they are only left in LISTA_NAO_NULOS.
    if (CODFEITO == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODFEITO");
    if (CODFEI_NAT <= 0)
        LISTA_NAO_NULOS << QStringLiteral("CODFEI_NAT");
    if (DATAREGISTRO.Valor() == 0)
        LISTA_NAO_NULOS << QStringLiteral("DATAREGISTRO");
    const std::pair<const char*, int> numeracao[] = {
        {"LIVROFEITO", LIVROFEITO}, {"FOLHAFEITO", FOLHAFEITO}, {"ORDEMFEITO", ORDEMFEITO}};
    for (const auto& [coluna, valor] : numeracao)
        if (valor == 0)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    const std::pair<const char*, const QString*> textos[] = {{"REQUERENTE", &REQUERENTE},
                                                             {"TIPO", &TIPO},
                                                             {"TIPOINCLUSAO", &TIPOINCLUSAO},
                                                             {"STATUS", &STATUS},
                                                             {"REG_TARDIO", &REG_TARDIO}};
    for (const auto& [coluna, valor] : textos)
        if (valor->isEmpty())
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TFeitoCTR::DefineGeneratorFinal()
{
    if (CODFEITO <= 0)
        CODFEITO = int(RetornaGenerator(*this, 1));
}

void TFeitoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                      QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                      QString& p_FiltroInativo)
{
    // The CASE keeps the column name STATUS but returns words in place of the letter; a value
    // other than 'A', null included, reads 'Finalizado'.
    p_Select = QStringLiteral(
        "SELECT REQUERENTE, DDD, TELEFONE, NOME, DESCR_NATUREZA, TIPO_COMPLETO, ORDEM_ANO, LIVROREG, FOLHAREG, FV, "
        "TERMOREG, CODFEI_NAT, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, DATAREGISTRO, TIPO, REG_TARDIO, NUMPROCESSO_MP, "
        "CODFEITO, CASE WHEN STATUS = 'A' THEN 'Em Andamento' ELSE 'Finalizado' END AS STATUS, CODNASCIMENTO, "
        "CODOBITO, PROCESSO, CODLIVROE");
    p_From = QStringLiteral("FROM V_CONSULTAFEITOS V ");
    p_WhereFixo.clear();
    // CODFEITO is the key and is declared as not null, so this starting filter is meant to match
    // no case until another one replaces it.
    p_WhereFiltro = QStringLiteral("WHERE CODFEITO IS NULL");
    p_Order = QStringLiteral("ORDER BY REQUERENTE");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TFeitoCTR> TFeitoCTR::NovoRegistro()
{
    auto f = std::make_unique<TFeitoCTR>();
    f->CODFEITO = int(RetornaGenerator(*f, 0) + 1);
    f->DATAREGISTRO = DataServidor::Valor().ParteData();
    f->STATUS = QStringLiteral("A");
    f->TIPOINCLUSAO = QStringLiteral("A");
    f->REG_TARDIO = QStringLiteral("N");
    // The -1 in the book marks a numbering that was not obtained. It also stays when there is no
    // client to ask.
    int livro = -1, folha = 0, termo = 0, ordemAno = 0;
    if (TDMClient* cliente = DMClient())
        cliente->ProximoLivroFolhaFeito(livro, folha, termo, ordemAno);
    if (livro == -1) {
        ExibeMensagem(0,
                      QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                     "Termo.\r\nVerifique o índice do último livro e faça as correções necessárias."),
                      MSG_INFORMACAO);
        // The case is still returned, with its key, date and status but without book, page, term
        // and yearly order assigned.
        return f;
    }
    f->LIVROFEITO = livro;
    f->FOLHAFEITO = folha;
    f->ORDEMFEITO = termo;
    f->ORDEMANUAL = ordemAno;
    return f;
}

std::unique_ptr<TFeitoCTR> TFeitoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                    const QString& p_ListaDeCampos)
{
    auto f = std::make_unique<TFeitoCTR>();
    // A code that is empty or holds anything but digits skips the query. The caller gets an object
    // either way, so a non-null pointer does not prove that the case was found.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*f, p_Codigo, p_Status, p_ListaDeCampos);
    return f;
}
