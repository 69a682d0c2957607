/*
 * Holds the rules for received letters: the dates must run in order, empty optional columns become
 * null and missing required ones are listed. PodeGravar first settles the fields that depend on
 * each other, then sends the dates through PeriodoValido, and fills the lists last, so they
 * reflect the settled values. PeriodoValido turns the code left by ValidaPeriodo into a message
 * from one of two tables, since the same code needs other words for arrival and for deadline.
 * Loading, listing and numbering follow the pattern of the other letter classes.
 */
#include "documents/oficios/Oficio_RecCTR.h"

#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/RelogioPrograma.h"
#include "core/system/Mensagem.h"

namespace {

// Pairs a code set by ValidaPeriodo with the text shown for it; the same code may read differently
// in each table.
struct TMensagemPeriodo {
    int codigo;
    const char* texto;
};

// The letter's date and its arrival, both not after today.
constexpr TMensagemPeriodo MensagensRecebimento[] = {
    {114, "Data do Ofício não informada ou não é uma data válida."},
    {115, "Data de recebimento do Ofício não informada ou não é uma data válida."},
    {116, "Data do Ofício é maior que a data atual."},
    {117, "Data de recebimento do Ofício é maior que a data atual."},
    {118, "Data do Ofício é maior que a data de recebimento do Ofício."}};

// The arrival and the deadline, which may lie ahead.
constexpr TMensagemPeriodo MensagensPrazo[] = {
    {114, "Data de recebimento do Ofício não informada ou não é uma data válida."},
    {115, "Data do prazo final não informada ou não é uma data válida."},
    {116, "Data do recebimento do Ofício é maior que a data atual."},
    {118, "Data do recebimento do Ofício é maior que a data do prazo final."}};

// The array's size is deduced, so both tables, with five and four rows, share this code. A code
// without a row still refuses the period but shows nothing, so a new code needs a row in each
// table that can meet it.
template <size_t N>
bool PeriodoValido(const TMensagemPeriodo (&p_Mensagens)[N], bool p_FimPodeSerFuturo, TDateTime p_Inicio,
                   TDateTime p_Fim)
{
    int codigo = 0;
    if (ValidaPeriodo(codigo, p_FimPodeSerFuturo, false, p_Inicio, p_Fim, RelogioPrograma::AgoraTDateTime()))
        return true;
    for (const auto& m : p_Mensagens)
        if (m.codigo == codigo)
            ExibeMensagem(0, QString::fromUtf8(m.texto), MSG_INFORMACAO);
    return false;
}

}  // namespace

bool TOficio_RecCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    for (QString* t : {&NUM_OFICIO_TERC, &ASSUNTO, &NOMECONTATO, &CARGOCONTATO, &TIPOREG, &NOME, &POSSUI_PRAZO})
        *t = Apara(*t);
    // A deadline left over from before the answer was changed to "N" is wiped here, and the empty
    // date then puts DATA_PRAZO among the nulls.
    if (POSSUI_PRAZO == QLatin1String("N"))
        DATA_PRAZO = TDateTime();
    // "*" is a choice on screen, not a value to store; cleared, it is saved as null.
    if (TIPOREG == QLatin1String("*"))
        TIPOREG.clear();
    // A letter dated the 10th and received on the 12th passes; with the two swapped, code 118
    // refuses it.
    if (!PeriodoValido(MensagensRecebimento, false, DATA, DATA_RECEBIDO))
        return false;
    if (POSSUI_PRAZO == QLatin1String("S")) {
        // Tested apart so that an empty deadline gets its own request instead of a message from
        // MensagensPrazo.
        if (DATA_PRAZO.Valor() == 0) {
            ExibeMensagem(0, QStringLiteral("Informe a data final do prazo para resposta."), MSG_INFORMACAO);
            return false;
        }
        // Here the arrival opens the period and the deadline closes it; true lets the end lie
        // after today.
        if (!PeriodoValido(MensagensPrazo, true, DATA_RECEBIDO, DATA_PRAZO))
            return false;
    }
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<const char*, const QString*> opcionais[] = {
        {"NOMECONTATO", &NOMECONTATO}, {"CARGOCONTATO", &CARGOCONTATO}, {"TIPOREG", &TIPOREG}, {"NOME", &NOME}};
    for (const auto& [coluna, valor] : opcionais)
        if (valor->isEmpty())
            LISTA_NULOS << QString::fromLatin1(coluna);
    if (DATA_PRAZO.Valor() == 0)
        LISTA_NULOS << QStringLiteral("DATA_PRAZO");
    const std::pair<const char*, int> chaves[] = {
        {"ID_OFICIO_REC", ID_OFICIO_REC}, {"CODESCREVENTE", CODESCREVENTE}, {"ID_OFICIO_RD", ID_OFICIO_RD}};
    // A zero key is only listed as missing; the date checks above are what can refuse the save.
    for (const auto& [coluna, valor] : chaves)
        if (valor == 0)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    if (DATA.Valor() == 0)
        LISTA_NAO_NULOS << QStringLiteral("DATA");
    if (DATA_RECEBIDO.Valor() == 0)
        LISTA_NAO_NULOS << QStringLiteral("DATA_RECEBIDO");
    const std::pair<const char*, const QString*> obrigatorios[] = {
        {"NUM_OFICIO_TERC", &NUM_OFICIO_TERC}, {"ASSUNTO", &ASSUNTO}, {"POSSUI_PRAZO", &POSSUI_PRAZO}};
    for (const auto& [coluna, valor] : obrigatorios)
        if (valor->isEmpty())
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TOficio_RecCTR::DefineGeneratorFinal()
{
    // Draws a number only for a key at zero or below.
    if (ID_OFICIO_REC <= 0)
        ID_OFICIO_REC = int(RetornaGenerator(*this, 1));
}

void TOficio_RecCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                           QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                           QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT REMETENTE, DATA, NUM_OFICIO_TERC, NUM_OFICIO_CART, ASSUNTO, NOMETIPOREG, "
                              "CODESCREVENTE, ID_OFICIO_RD, NOMECONTATO, CARGOCONTATO, ID_OFICIO_REC");
    p_From = QStringLiteral("FROM VW_CONSULTA_OFICIO_REC");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE ID_OFICIO_REC IS NULL");
    p_Order = QStringLiteral("ORDER BY DATA DESC");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TOficio_RecCTR> TOficio_RecCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                              const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TOficio_RecCTR>();
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TOficio_RecCTR> TOficio_RecCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TOficio_RecCTR>();
    objeto->ID_OFICIO_REC = int(RetornaGenerator(*objeto, 0) + 1);
    // With "S" and no deadline yet, PodeGravar refuses the new letter until a date is given or the
    // answer becomes "N".
    objeto->POSSUI_PRAZO = QStringLiteral("S");
    return objeto;
}
