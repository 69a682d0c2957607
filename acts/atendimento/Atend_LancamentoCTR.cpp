/*
 * Prices charge lines for queue tickets and writes them to the database as script statements.
 * Gera_Lancamento_Caixa finds the court act and its prices, Atend_Lancamento_Inserir works out the
 * taxes and appends an INSERT, and GravaScriptNoBanco runs what has accumulated. That script is
 * shared beyond the single line, so whether it is initialised first decides what else is written
 * with the charge. The remaining methods prepare ATEND_LANCAMENTO rows for the model's saving,
 * loading and searching.
 */
#include "acts/atendimento/Atend_LancamentoCTR.h"

#include "acts/comum/ApoioAtos.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "acts/taxas/Emolumentos_E_Taxas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Log.h"

namespace {

// Compared with >=, so a line made on 27 March 2015 already carries the fund and one made on 26
// March does not.
const QDate INICIO_FEADMP10(2015, 3, 27);

void Registra(const QString& p_Texto)
{
    GravaLog(p_Texto, TInfoConexao::LogAtivo);
}

// The server's date as the program holds it; read from the server when no
// date was read yet.
TDateTime DataDoServidor()
{
    const TDateTime data = DataServidor::Valor();
    // Only the date part is returned, so the comparison with the FEADMP start works by whole days.
    if (!data.Vazia())
        return data.ParteData();
    const TDateTime hoje = TDateTime::Hoje();
    // Without a data client the workstation's own date is the fallback.
    TDMClient* cliente = DMClient();
    return TDateTime::DeData((cliente ? cliente->RetornaData_Servidor(hoje, false) : hoje).Data());
}

// What a charge needs to know about a court act: its table id, its emolument and the seal for one
// act. LocalizaAto treats an id of 0 or less as not found.
struct TAtoCobrado {
    int IdAto = 0;
    Currency Valor;
    Currency ValorSelo;
};

// The act of that court code from the office-data cache, or from the table.
bool LocalizaAto(int p_CodAto, TAtoCobrado& p_Ato)
{
    TAtos_TJCTR ato;
    // A cache hit ends the search even when its id is not positive: the result is then false and
    // the table is not asked.
    if (TDadosCartorioMemoria::GetInstance()->LocalizaRegistroAtoTJ(ato, p_CodAto)) {
        p_Ato = {ato.ID_ATO, ato.VALOR, ato.VALOR_SELO};
        return p_Ato.IdAto > 0;
    }
    Registra(QStringLiteral("GERAR LANÇAMENTO CAIXA - 2: Obter consulta para ATO TJ = ") + QString::number(p_CodAto));
    TDMClient* cliente = DMClient();
    if (!cliente)
        return false;
    // The LEFT JOIN keeps an act that has no seal classification. With an inner join it would
    // vanish from the result and could not be charged at all.
    auto cds = cliente->GetClientDataSet(
        QStringLiteral("SELECT A.ID_ATO, A.VALOR, C.VALOR_SELO FROM ATOS_TJ A LEFT JOIN SELO_CLASSIFICACAO C ON "
                       "(A.IDSELO_CLASSIF = C.IDSELO_CLASSIF) WHERE A.CODIGO_ATO = ") +
            QString::number(p_CodAto),
        QStringLiteral("TDMServer"), QStringLiteral("DSPConsulta5"));
    if (!cds || cds->Vazio())
        return false;
    // Only the first row is used. The query has no ORDER BY, so if two acts shared a code the
    // database would decide which one comes first.
    cds->Primeiro();
    p_Ato.IdAto = cds->CampoPorNome(QStringLiteral("ID_ATO")).ComoInteiro();
    p_Ato.Valor = cds->CampoPorNome(QStringLiteral("VALOR")).ComoMoeda();
    p_Ato.ValorSelo = cds->CampoPorNome(QStringLiteral("VALOR_SELO")).ComoMoeda();
    return p_Ato.IdAto > 0;
}

}  // namespace

TAtend_LancamentoCTR::TAtend_LancamentoCTR()
{
    // This field is calculated, not a table column, so each object has to receive the date in
    // memory.
    DATA_INICIO_FEADMP10 = TDateTime::DeData(INICIO_FEADMP10);
}

// Returns true on both paths and only records marks. A reference of 0 means "none" and is marked
// as null: a court act line with ID_ATO 45 and CODATO_AUX 0 has CODATO_AUX marked and ID_ATO not.
// For quantity and amounts only negatives are marked, so a free line keeps its zeros.
bool TAtend_LancamentoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    MarcaColunas(LISTA_NULOS, {{"CODATEND_SENHA", CODATEND_SENHA == 0},
                               {"CODATEND_TERM", CODATEND_TERM == 0},
                               {"CODATO_AUX", CODATO_AUX == 0},
                               {"ID_ATO", ID_ATO == 0},
                               {"CODESCREVENTE", CODESCREVENTE == 0},
                               {"GRATUITO", Apara(GRATUITO).isEmpty()}});
    const Currency zero;
    MarcaColunas(LISTA_NAO_NULOS, {{"CODATEND_LANC", CODATEND_LANC == 0},
                                   {"QUATIDADE", QUATIDADE < 0},
                                   {"VALOR_UNITARIO", VALOR_UNITARIO < zero},
                                   {"VALOR_TOTAL", VALOR_TOTAL < zero},
                                   {"FUNJECC10", FUNJECC10 < zero},
                                   {"ISS", ISS < zero},
                                   {"VALOR_SELO", VALOR_SELO < zero},
                                   {"VALOR", VALOR < zero},
                                   {"FUNADEP6", FUNADEP6 < zero},
                                   {"FUNDEPGE4", FUNDEPGE4 < zero},
                                   {"FEADMP10", FEADMP10 < zero}});
    return true;
}

void TAtend_LancamentoCTR::DefineGeneratorFinal()
{
    // The key -1 passed by Gera_Lancamento_Caixa falls under this test and is replaced by a number
    // from the generator.
    if (CODATEND_LANC <= 0)
        CODATEND_LANC = int(RetornaGenerator(*this, 1));
}

void TAtend_LancamentoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                 QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                 QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT CODATEND_LANC, CODATEND_SENHA, CODATEND_TERM, QUATIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODATO_AUX, "
        "ID_ATO, FUNJECC10, ISS, GRATUITO, VALOR, CODESCREVENTE, FUNADEP6, FUNDEPGE4, FEADMP10");
    p_From = QStringLiteral("FROM ATEND_LANCAMENTO");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE CODATEND_LANC IS NULL");
    p_Order = QStringLiteral("ORDER BY CODATEND_LANC");
    // The line has no stored status column, so both filters are emptied instead of keeping
    // whatever text the caller had in them.
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TAtend_LancamentoCTR> TAtend_LancamentoCTR::CarregaObjeto(const QString& p_Codigo,
                                                                          const QString& p_Status,
                                                                          const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TAtend_LancamentoCTR>();
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TAtend_LancamentoCTR> TAtend_LancamentoCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TAtend_LancamentoCTR>();
    objeto->CODATEND_LANC = int(RetornaGenerator(*objeto, 0)) + 1;
    objeto->GRATUITO = QStringLiteral("N");
    return objeto;
}

// The first argument is not read: the line is built in an object of its own, and its result
// reaches the caller only through the script. The provisional key from NovoRegistro is overwritten
// at once by the one passed in.
void TAtend_LancamentoCTR::Atend_Lancamento_Inserir(TAtend_LancamentoCTR&, int p_CODATEND_LANC,
                                                    int p_CODATEND_SENHA, int p_QUANTIDADE,
                                                    Currency p_VALOR_UNITARIO, Currency p_VALOR_SELO,
                                                    int p_CODATO_AUX, int p_ID_ATO, const QString& p_GRATUITO)
{
    std::unique_ptr<TAtend_LancamentoCTR> linha = NovoRegistro();
    linha->CODATEND_LANC = p_CODATEND_LANC;
    linha->ID_ATO = p_ID_ATO;
    linha->CODATO_AUX = p_CODATO_AUX;
    linha->QUATIDADE = p_QUANTIDADE;
    linha->CODATEND_SENHA = p_CODATEND_SENHA;
    linha->CODATEND_TERM = TCartorio::CodTerminalAtendimento;
    linha->GRATUITO = p_GRATUITO;
    linha->VALOR_SELO = Currency();
    // Only the exact text "N" is charged. Any other value, an empty one included, leaves the unit
    // price, the total and the taxes at the zeros of a new object.
    if (p_GRATUITO == QLatin1String("N")) {
        const TResultadoTaxas& taxas = TEmolumentos_E_Taxas::CalculaTaxas(
            TTipoValorAto::tvaNormal, 0, p_VALOR_UNITARIO, p_VALOR_SELO, p_QUANTIDADE, p_CODATO_AUX > 0);
        linha->VALOR_UNITARIO = p_VALOR_UNITARIO;
        // The calculated total includes FEADMP, so a court act dated before the fund's first day
        // has it subtracted again below. A total of 134.00 with 10.00 of FEADMP would be stored as
        // 124.00.
        linha->VALOR_TOTAL = taxas.ValorTotal;
        // The breakdown into funds, tax and seals is stored for court acts only; an auxiliary act
        // keeps just its unit price and total.
        if (p_CODATO_AUX == 0 && p_ID_ATO > 0) {
            linha->FUNJECC10 = taxas.ValorFUNJECC10;
            linha->ISS = taxas.ValorISSQN;
            linha->FUNADEP6 = taxas.ValorFUNADEP6;
            linha->FUNDEPGE4 = taxas.ValorFUNDEPGE4;
            linha->VALOR_SELO = taxas.ValorSelos;
            // Before FEADMP existed it is neither charged nor in the total.
            if (DataDoServidor() >= linha->DATA_INICIO_FEADMP10)
                linha->FEADMP10 = taxas.ValorFEADMP10;
            else
                linha->VALOR_TOTAL -= taxas.ValorFEADMP10;
        }
    }
    // The subtotal is the emolument alone, without taxes or seals: 3 acts at 20.00 give 60.00. It
    // sits outside the charging branch, so a free line gets 0.
    linha->VALOR = linha->VALOR_UNITARIO * int64_t(linha->QUATIDADE);
    // Text that is not a number converts to 0, which PodeGravar then marks as a null column.
    linha->CODESCREVENTE = TUsuarioLogado::CodigoDUXOR.toInt();
    // Comparing the script text before and after the call shows whether a statement was appended.
    // If nothing changed, only the log tells; the caller gets no signal.
    const QString antes = RetornaScript();
    Inserir(*linha);
    if (RetornaScript() == antes)
        Registra(QStringLiteral("SCRIPT LANÇAMENTO CAIXA: ERRO - Não gerou script de INSERT de Lançamento Caixa"));
    else
        Registra(QStringLiteral("SCRIPT LANÇAMENTO CAIXA: ") + RetornaScript());
}

// p_Isento is passed on as the free flag, so "N" means that the act is charged. False is returned
// both when the act is not found and when the script could not be written.
bool TAtend_LancamentoCTR::Gera_Lancamento_Caixa(int p_CodSenha, int p_CodAto, int p_Quantidade,
                                                 const QString& p_Isento, bool p_InicializarScript)
{
    Registra(QStringLiteral("GERAR LANÇAMENTO CAIXA - 1: Início"));
    // Initialising comes before the act is looked up, so it takes effect even when the look-up
    // then fails.
    if (p_InicializarScript)
        InicializaScript();
    TAtoCobrado ato;
    // Checked before anything is appended: on failure the script is not run, and statements the
    // caller had added earlier are still waiting in it.
    if (!LocalizaAto(p_CodAto, ato)) {
        Registra(QStringLiteral("GERAR LANÇAMENTO CAIXA: ERRO - Ato TJ ") + QString::number(p_CodAto) +
                 QStringLiteral(" não localizado, lançamento não gerado"));
        return false;
    }
    Registra(QStringLiteral("GERAR LANÇAMENTO CAIXA - 3: Gerar Script de INSERT : ID_ATO ") +
             QString::number(ato.IdAto) + QStringLiteral(" (ATO TJ=") + QString::number(p_CodAto) +
             QStringLiteral(") Valor = ") + ato.Valor.TextoSql(2));
    // Exists only to fill the reference parameter, which the insert does not read.
    TAtend_LancamentoCTR dono;
    // The key -1 asks for a number from the generator, and the 0 for the auxiliary act makes this
    // a court act line, so the funds and the seal are stored with it.
    Atend_Lancamento_Inserir(dono, -1, p_CodSenha, p_Quantidade, ato.Valor, ato.ValorSelo, 0, ato.IdAto, p_Isento);
    Registra(QStringLiteral("GERAR LANÇAMENTO CAIXA - 4: Vai gravar SCRIPT no banco de dados"));
    if (!GravaScriptNoBanco())
        return false;
    Registra(QStringLiteral("GERAR LANÇAMENTO CAIXA - 5: Lançamento de caixa gravado no banco de dados"));
    return true;
}
