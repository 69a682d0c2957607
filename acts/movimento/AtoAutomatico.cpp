/*
 * Records a court act without a form. IncluiAtoAutomatico fills one movement object with its
 * parties, value bases and seal, turns it into a script, adds the statement that links it to the
 * record, and saves the script or leaves it to the caller. A seal from stock is read only under
 * the seal lock, which TTravaSelo holds until the function returns. The result is the new
 * ID_MOVIMENTO, or 0 when nothing was recorded. The signature-card functions at the end are thin
 * callers that fix most of the arguments.
 */
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "acts/tabela/FaixasEmolumento.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/FbCliente.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

namespace {

void Log(const char* p_Texto)
{
    GravaLog(QString::fromUtf8(p_Texto), TInfoConexao::LogAtivo);
}

// Used only for the message shown when the stock has run out; a code not in the table gets the
// last text.
QString NomeCor(const QString& p_Cor)
{
    const std::pair<const char*, const char*> cores[] = {{"AM", "AMARELO"},  {"AZ", "AZUL"},     {"MR", "MARROM"},
                                                         {"VD", "VERDE"},    {"VM", "VERMELHO"}, {"DG", "DIGITAL"}};
    for (const auto& [codigo, nome] : cores)
        if (p_Cor == QLatin1String(codigo))
            return QString::fromLatin1(nome);
    return QStringLiteral("Não UTILIZA");
}

// Pads on the left and never cuts: "7" becomes two blanks and "7", while "1234" stays whole and
// widens its column.
QString Campo3(const QString& p_Texto)
{
    return p_Texto.isEmpty() ? QStringLiteral("   ") : p_Texto.rightJustified(3, QLatin1Char(' '));
}

// One record of the month's seal log beside the program (the file of the
// act's month, the act's date in the record, the office's clock for the time).
// The seal's number is read from the stock only when the caller lacks it.
void GravaLogSelo(TDateTime p_Data, int p_CodigoAto, int p_IdSelo, const QString& p_Numero, const QString& p_Livro,
                  const QString& p_Folha, TTipoValorAto p_Tipo, const QString& p_Parte)
{
    QString numero = p_Numero;
    if (numero.isEmpty() && p_IdSelo > 0)
        if (TDMClient* c = DMClient())
            if (auto ds = c->GetClientDataSet(QStringLiteral("SELECT NUMERO FROM SELO_ESTOQUE WHERE ID_SELO = ") +
                                              QString::number(p_IdSelo));
                ds && !ds->Vazio()) {
                ds->Primeiro();
                numero = ds->CampoPorNome(QStringLiteral("NUMERO")).ComoTexto();
            }
    // Twelve blanks hold the number's place when the act has no seal or the stock row was not
    // found, so the later columns stay in position.
    if (numero.isEmpty())
        numero = QString(12, QLatin1Char(' '));
    const QString data = p_Data.TextoData();
    // The line break comes before the record, so each record starts on a new line and the file
    // ends without a break.
    const QString registro = QStringLiteral("\r\n") + QStringList{data, RelogioPrograma::Agora().time().toString(QStringLiteral("HH:mm:ss")),
                                                                 QString::number(p_CodigoAto), numero, Campo3(p_Livro),
                                                                 Campo3(p_Folha), TipoValorAtoParaSigla(p_Tipo), p_Parte}
                                                         .join(QStringLiteral("   "));
    const QString pasta = PastaPrograma() + QStringLiteral("LOG");
    QDir().mkpath(pasta);
    // The year is taken from position 6 of the date text and the month from position 3: 05/03/2024
    // goes to Selo_2024_03.txt.
    QFile arquivo(pasta + QStringLiteral("/Selo_") + data.mid(6, 4) + QLatin1Char('_') + data.mid(3, 2) +
                  QStringLiteral(".txt"));
    // The log is secondary: when the file cannot be opened the record is dropped silently, and the
    // act's result does not change.
    if (!arquivo.open(QIODevice::Append))
        return;
    QStringEncoder ansi("windows-1252");
    arquivo.write(ansi.encode(registro));
}

// "NOME |#|@|*| FINGERPRINT |#|@|*| REPRESENTATION": the party's pieces.
QStringList PartesDaEntrada(const QString& p_Entrada)
{
    // Padding guarantees three pieces, so callers may index 0 to 2 unchecked: an entry with just a
    // name gives the name and two empty texts. Pieces after the third are dropped.
    QStringList pedacos = p_Entrada.split(SeparadorScript());
    while (pedacos.size() < 3)
        pedacos << QString();
    for (QString& p : pedacos)
        p = p.trimmed();
    return pedacos.mid(0, 3);
}

// Takes out the first occurrence of each mark plus the one character after it, normally a blank:
// "A rep. p/ B" becomes "A B". The search is case-sensitive.
QString SemRepresentacao(QString p_Nome)
{
    for (const QString& marca : {QStringLiteral("rep. p/"), QStringLiteral("representada por")}) {
        const qsizetype i = p_Nome.indexOf(marca);
        if (i >= 0)
            p_Nome.remove(i, marca.size() + 1);
    }
    return p_Nome;
}

}  // namespace

// Held from the stock read until the act's script has committed, and
// released on every way out; only a lock this object took is released,
// never one another process of this computer holds.
TAtos_movimentoCTR::TTravaSelo::~TTravaSelo()
{
    // m_Tomada is false when the lock was never obtained or ConfirmaLiberando has already given it
    // up, and then nothing is sent.
    if (m_Tomada)
        if (TDMClient* c = DMClient())
            c->SinalizaSemaforo(QStringLiteral("A"), TInfoConexao::NomeComputador, QStringLiteral("SEL"),
                                TInfoConexao::LogAtivo);
}

bool TAtos_movimentoCTR::TTravaSelo::Toma()
{
    TDMClient* c = DMClient();
    // "F" takes the semaphore and "A" in the destructor gives it up, both under this computer's
    // name and the key "SEL". Without a client the lock counts as not taken.
    m_Tomada = c && c->SinalizaSemaforo(QStringLiteral("F"), TInfoConexao::NomeComputador, QStringLiteral("SEL"),
                                        TInfoConexao::LogAtivo);
    return m_Tomada;
}

// Gives the lock up through the same connection that is about to commit, just before the Commit.
// If the procedure returns no row or "N", m_Tomada stays set and the destructor releases the lock
// later.
void TAtos_movimentoCTR::TTravaSelo::ConfirmaLiberando(TConexaoFirebird& p_Con)
{
    bool liberada = false;
    if (m_Tomada) {
        TComandoFirebird c(p_Con, QStringLiteral("SELECT RETORNO FROM SP_SEMAFORO(?, ?, ?)"));
        c.DefineParametros({QStringLiteral("0"), TInfoConexao::NomeComputador, QStringLiteral("SEL")});
        c.Abre();
        // "X": the lock was no longer there; "N": the release failed, and the
        // object tries again when it ends.
        liberada = c.Proximo() && c.Valor(0).toString() != QLatin1String("N");
        c.Fecha();
    }
    p_Con.Commit();
    // Cleared only after the Commit, so an exception thrown by it still leaves the release to the
    // destructor.
    if (liberada)
        m_Tomada = false;
}

// Tries without limit, but the question halts the loop between attempts, so the clerk decides when
// to give up. On refusal the clerk has already been told that the act was not saved, and the
// caller only needs to stop.
bool TAtos_movimentoCTR::TTravaSelo::TomaPerguntando()
{
    for (;;) {
        Log("SELO: Tentativa de fechar semáforo");
        if (Toma()) {
            Log("SELO: Conseguiu fechar semáforo");
            return true;
        }
        if (ExibeMensagem(0, QStringLiteral("Não foi possível obter número do selo digital.\r\nTentar novamente?"),
                          MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM) {
            ExibeMensagem(0, QStringLiteral("O ato não foi gravado."), MSG_AVISO);
            Log("SELO: Ato não gravado: selo não obtido");
            return false;
        }
    }
}

Currency TAtos_movimentoCTR::CalculaValorEmolumentoFaixa(int p_CodAtoTJ, const QStringList& p_ListaDeValores,
                                                         TTipoValorAto p_TipoValorAto, const QString& p_Permuta,
                                                         Currency p_ValorReducaoEmol)
{
    return FaixasEmolumento::CalculaValorEmolumentoFaixa(p_CodAtoTJ, p_ListaDeValores, p_TipoValorAto, p_Permuta,
                                                         p_ValorReducaoEmol);
}

// Builds the statement that ties the movement to its record. A principal act is written into the
// record's own row, so a later one replaces it; a secondary act gets a row of its own in
// ATOS_MOV_REG, so one record can have many. An empty result means there is nothing to link.
QString TAtos_movimentoCTR::ComandoLigacao(TTipoAtoMov p_TipoAtoMov, TTabelaRelacionamento p_Tabela, int p_Chave,
                                           int p_ID_Movimento, int p_ID_Ato, int p_Num_Averbacao,
                                           const QString& p_Tipo_Etiqueta)
{
    const TLigacaoRegistro l = LigacaoRegistro(p_Tabela);
    const QString id = QString::number(p_ID_Movimento);
    const QString chave = QString::number(p_Chave);
    if (p_TipoAtoMov == tamPrincipal) {
        if (l.tabela.isEmpty())
            return QString();
        // With movement 90 and key 7 this gives "UPDATE <table> SET ID_MOVIMENTO = 90 WHERE <key
        // column> = 7;", with ID_ATO set as well for tables that keep it.
        return QStringLiteral("UPDATE ") + l.tabela + QStringLiteral(" SET ID_MOVIMENTO = ") + id +
               (l.gravaIdAto ? QStringLiteral(", ID_ATO = ") + QString::number(p_ID_Ato) : QString()) +
               QStringLiteral(" WHERE ") + l.chave + QStringLiteral(" = ") + chave + QLatin1Char(';');
    }
    if (p_TipoAtoMov != tamSecundario || p_Chave <= 0 || l.colunaMovReg.isEmpty())
        return QString();
    // A number of 0 or below is stored as NULL rather than as 0.
    const QString averbacao = p_Num_Averbacao > 0 ? QString::number(p_Num_Averbacao) : QStringLiteral("NULL");
    // The label type goes along only for these three tables and only when given. The same flag
    // governs the column list and the values below; the two must change together or the INSERT no
    // longer balances.
    const bool comEtiqueta = (p_Tabela == tbrFIRMA_PF || p_Tabela == tbrFIRMA_PJ || p_Tabela == tbrEscreventeSP) &&
                             !p_Tipo_Etiqueta.isEmpty();
    return QStringLiteral("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, ") + l.colunaMovReg +
           (comEtiqueta ? QStringLiteral(", NUM_AVERBACAO, TIPO_ETIQUETA) VALUES (")
                        : QStringLiteral(", NUM_AVERBACAO) VALUES (")) +
           id + QStringLiteral(", ") + chave + QStringLiteral(", ") + averbacao +
           (comEtiqueta ? QStringLiteral(", ") + QuotedStr(p_Tipo_Etiqueta) : QString()) + QStringLiteral(");");
}

int TAtos_movimentoCTR::IncluiAtoAutomatico(
    int P_I_CodigoAtoTJ, TTipoAtoMov p_TipoAtoMov, TDateTime P_I_DataMovimento, const QStringList* p_ListaDeValores,
    const TAtos_TJCTR* p_O_AtosTJ, const QString& P_S_Permuta, const QString& P_S_Livro, const QString& P_S_Folha,
    const QString& P_S_Folha_Final, const QStringList* SL_Partes, TTipoValorAto p_TipoValorAto,
    TRequerenteAto p_Requerente, const QString& P_S_SemEfeito, int P_I_CodSelo, int P_I_QtdeAtos,
    Currency P_R_ValorEmol, const QString& P_S_Protocolo, const QString& P_S_MotivoSemEfeito,
    const QString& P_S_Matricula_Tabelionato, const QString& P_S_Matricula_ZuzAdadi, Currency P_R_ReducaoEmol,
    TTabelaRelacionamento p_TabelaRelacionamento, int p_ChaveRelacionamento, int p_CodAtend_Prot,
    bool p_ForcarUsoSeloDigAntigo, const QString& p_Tipo_Etiqueta, int p_Num_Averbacao,
    const QString& p_RenovacaoCartao, bool p_NoScriptDoChamador, QString* p_SeloObtido)
{
    // Declared at function level so that the lock outlives the saving of the script: another
    // station asking for the lock cannot read the stock while the seal chosen here is still being
    // recorded.
    TTravaSelo trava;
    // UltimoSeloObtido is shared by all calls and p_SeloObtido belongs to this one; both are
    // emptied first so that an early return cannot leave the number of a previous act.
    UltimoSeloObtido.clear();
    QString seloObtido;
    if (p_SeloObtido)
        p_SeloObtido->clear();
    TAtos_movimentoCTR m;

    TAtos_TJCTR lido;
    // An act passed in is used as it is, so the caller must have filled ID_ATO, VALOR,
    // UTILIZA_SELO, COR_SELO, LETRA_SELO and POSSUI_FAIXA, which are all read below.
    if (p_O_AtosTJ) {
        Log("Inclusão de Ato_1A: Ato passado como parâmetro - não precisa de consulta");
    } else {
        Log("Inclusão de Ato_1: Consultando Ato");
        // The cache is asked first; the database is queried only for a code the cache does not
        // hold, and then just for the columns needed here.
        if (!TDadosCartorioMemoria::GetInstance()->LocalizaRegistroAtoTJ(lido, P_I_CodigoAtoTJ))
            Consultar(lido, QString(), QString(), QStringLiteral("ID_ATO, VALOR, UTILIZA_SELO, COR_SELO, LETRA_SELO, POSSUI_FAIXA"),
                      QStringLiteral("CODIGO_ATO = ") + QString::number(P_I_CodigoAtoTJ));
    }
    const TAtos_TJCTR& ato = p_O_AtosTJ ? *p_O_AtosTJ : lido;

    // The key is drawn before anything is inserted because the parties, the value bases, the seal
    // and the link all carry it. A later return of 0 simply leaves that number unused.
    m.ID_MOVIMENTO = int(RetornaGenerator(m, 1));
    // Each capital F is removed from the folio, so "12F" is stored as "12"; a folio of "0" becomes
    // empty further down.
    const QString folha = QString(P_S_Folha).remove(QLatin1Char('F')).trimmed();
    const QString folhaFinal = QString(P_S_Folha_Final).remove(QLatin1Char('F')).trimmed();
    const bool normal = p_TipoValorAto == tvaNormal;
    m.DATA = P_I_DataMovimento;
    m.QTDE_ATOS = P_I_QtdeAtos;
    m.REDUCAO_EMOL = P_R_ReducaoEmol;
    // Only a normal act has a price: a positive P_R_ValorEmol wins, otherwise the act's table
    // value counts. With a table value of 12.50, passing 0 gives 12.50, passing 20 gives 20, and a
    // free act gives 0 in both cases. An act with value ranges replaces this result below.
    m.VALOR_UNITARIO = !normal ? Currency() : P_R_ValorEmol > Currency() ? P_R_ValorEmol : ato.VALOR;
    // Looked up by code in the cache even when the act was passed in, so a code the cache does not
    // hold gives a seal value of 0.
    m.VALOR_SELO = normal ? TDadosCartorioMemoria::GetInstance()->AtosTJ_ValorSelo(P_I_CodigoAtoTJ) : Currency();
    m.SEM_EFEITO = P_S_SemEfeito;
    if (P_S_SemEfeito == QLatin1String("S"))
        m.MOTIVO_SEM_EFEITO = P_S_MotivoSemEfeito;
    m.SITUACAO_ENVIO = QStringLiteral("P");
    m.ISENTO = p_TipoValorAto == tvaIsento ? QStringLiteral("S") : QStringLiteral("N");
    m.GRATUITO = p_TipoValorAto == tvaGratuito ? QStringLiteral("S") : QStringLiteral("N");
    m.REQUERENTE = RequerenteAtoParaTexto(p_Requerente);
    m.PERMUTA = P_S_Permuta;
    // Callers may pass "0" for no book or folio; it is stored as empty text, and the log then
    // shows blanks.
    auto semZero = [](const QString& p_Texto) { return p_Texto == QLatin1String("0") ? QString() : p_Texto; };
    const QString livro = semZero(P_S_Livro);
    m.LIVRO = livro;
    m.FOLHA = semZero(folha);
    m.FOLHA_FINAL = semZero(folhaFinal);
    m.ID_ATO = ato.ID_ATO;
    m.COMPUTADOR = TInfoConexao::NomeComputador;
    m.USUARIO = TUsuarioLogado::NomeLogin;
    m.CODESCREVENTE = TUsuarioLogado::CodigoDUXOR.trimmed().toInt();
    m.ORIGEM_LANCAMENTO = TInfoConexao::IdentificacaoModulo;
    // Act 110, the signature card, is confirmed at once in the name of the logged-in user and
    // carries the card's key and kind; the other acts start unconfirmed. Any table but tbrFIRMA_PJ
    // is marked "F".
    if (P_I_CodigoAtoTJ == 110) {
        m.CONFIRMADO = QStringLiteral("S");
        m.USUARIO_CONFIRMOU = TUsuarioLogado::NomeLogin;
        m.HORA_CONFIRMOU = TDateTime::DeHora(RelogioPrograma::Agora().time());
        m.NUMFICHA = p_ChaveRelacionamento;
        m.TIPO_FICHA = p_TabelaRelacionamento == tbrFIRMA_PJ ? QStringLiteral("J") : QStringLiteral("F");
        if (p_RenovacaoCartao == QLatin1String("S"))
            m.RENOVACAOCARTAO = QStringLiteral("S");
    } else {
        m.CONFIRMADO = QStringLiteral("N");
    }
    if (!P_S_Protocolo.trimmed().isEmpty())
        m.PROTOCOLO = P_S_Protocolo.trimmed();
    if (!P_S_Matricula_Tabelionato.isEmpty())
        m.MATRICULA = P_S_Matricula_Tabelionato.toInt();
    if (!P_S_Matricula_ZuzAdadi.isEmpty())
        m.MATRICULA_RC = P_S_Matricula_ZuzAdadi;
    if (P_I_CodigoAtoTJ == 214)
        m.CODATEND_PROT = p_CodAtend_Prot;

    QString primeiraParte;
    // Act 215 stores no parties, though its first party still reaches the seal log through
    // primeiraParte.
    if (SL_Partes && P_I_CodigoAtoTJ != 215)
        for (const QString& entrada : *SL_Partes) {
            const QStringList pedacos = PartesDaEntrada(entrada);
            auto parte = std::make_unique<TAtos_partesCTR>();
            parte->ID_ATOSPARTES = 1;
            // The cut to 120 characters comes last, so the removed representation mark does not
            // use up any of the room.
            parte->NOME = SemRepresentacao(pedacos[0]).trimmed().left(120);
            parte->FIR_DIGITAL = pedacos[1];
            parte->TEXTOPROC_PF = pedacos[2];
            parte->ID_MOVIMENTO = m.ID_MOVIMENTO;
            m.PARTES.push_back(std::move(parte));
        }
    // Taken from the raw entry, so the log keeps a representation mark that the stored name loses.
    if (SL_Partes && !SL_Partes->isEmpty())
        primeiraParte = SL_Partes->first().section(SeparadorScript(), 0, 0);

    // Each entry becomes one value base. An entry without "-" still adds a row, but one holding
    // only the movement's key; the document is kept only when P_S_Permuta is "S".
    if (ato.POSSUI_FAIXA == QLatin1String("S") && p_ListaDeValores) {
        for (const QString& entrada : *p_ListaDeValores) {
            auto base = std::make_unique<TAtos_movfaixaCTR>();
            base->ID_MOVIMENTO = m.ID_MOVIMENTO;
            if (entrada.contains(QLatin1Char('-'))) {
                QString documento;
                base->ID_ATOSMOVFAIXA = 1;
                FaixasEmolumento::SeparaEntrada(entrada, base->VALOR, documento);
                if (P_S_Permuta == QLatin1String("S"))
                    base->CPF_CNPJ = documento;
            }
            m.MOVFAIXA.push_back(std::move(base));
        }
        // Computed over the whole list and written over the earlier unit value, including one
        // given in P_R_ValorEmol. The value type is passed along because the 0 set above for acts
        // that are not normal is overwritten too.
        m.VALOR_UNITARIO = CalculaValorEmolumentoFaixa(P_I_CodigoAtoTJ, *p_ListaDeValores, p_TipoValorAto, P_S_Permuta,
                                                       P_R_ReducaoEmol);
    }

    int idSelo = 0;
    if (ato.UTILIZA_SELO == QLatin1String("S")) {
        // A positive P_I_CodSelo is a seal the caller has already chosen and needs no lock, 0
        // takes one from stock, and a negative value records the act without a seal.
        if (P_I_CodSelo > 0) {
            idSelo = P_I_CodSelo;
        } else if (P_I_CodSelo == 0) {
            // Under the caller's hold the lock is the caller's to keep.
            if (!p_NoScriptDoChamador && !trava.TomaPerguntando())
                return 0;
            // An act that is not normal draws from the "IGB" seals, provided its class has letters
            // at all; a normal act uses its own letters.
            const QString letras =
                !normal && !ato.LETRA_SELO.isEmpty() ? QStringLiteral("IGB") : ato.LETRA_SELO;
            // With digital seals active the letters narrow the search, or do not restrict it when
            // the act has none. Otherwise, or when the caller forces the old kind, only stock rows
            // without letters qualify.
            const QString condicaoLetras =
                TCartorio::SeloDigitalAtivo && !p_ForcarUsoSeloDigAntigo
                    ? (letras.isEmpty() ? QString() : QStringLiteral(" AND (S.LETRAS = ") + QuotedStr(letras) + QStringLiteral(") "))
                    : QStringLiteral(" AND ((S.LETRAS IS NULL) OR (S.LETRAS = ") + QuotedStr(QString()) + QStringLiteral(")) ");
            TDMClient* cliente = DMClient();
            // Picks the lowest ID_SELO with status "D" and the act's colour, so seals leave the
            // stock in order. The choice holds only under the lock: two stations reading at once
            // would get the same row.
            auto ds = cliente ? cliente->GetClientDataSet(
                                    QStringLiteral("SELECT FIRST 1 S.ID_SELO, S.NUMERO FROM SELO_ESTOQUE S WHERE "
                                                   "(S.STATUS = 'D') AND (S.COR = ") +
                                    QuotedStr(ato.COR_SELO) + QStringLiteral(") ") + condicaoLetras +
                                    QStringLiteral(" ORDER BY S.ID_SELO "))
                              : nullptr;
            Log("SELO: Obteve o primeiro selo disponível.");
            if (ds && !ds->Vazio()) {
                ds->Primeiro();
                idSelo = ds->CampoPorNome(QStringLiteral("ID_SELO")).ComoInteiro();
                seloObtido = ds->CampoPorNome(QStringLiteral("NUMERO")).ComoTexto();
                UltimoSeloObtido = seloObtido;
            }
            // A missing client, a failed query and an empty stock all end here. No statement of
            // this act has been added yet, so returning 0 leaves a caller's script as it was.
            if (idSelo == 0) {
                UltimoSeloObtido.clear();
                seloObtido.clear();
                const bool usaLetras = TCartorio::SeloDigitalAtivo && !p_ForcarUsoSeloDigAntigo;
                ExibeMensagem(0,
                              QStringLiteral("Não foi possível obter selo.\r\nEstoque de selo ") + NomeCor(ato.COR_SELO) +
                                  QLatin1Char(' ') + (usaLetras ? letras : QString()) +
                                  QStringLiteral(" encerrado.\r\nO ato não foi gravado."),
                              MSG_ERRO);
                Log("SELO: Ato não gravado: estoque de selo encerrado");
                return 0;
            }
        }
        if (idSelo > 0) {
            auto selo = std::make_unique<TSelo_movimentoCTR>();
            selo->ID_SELOMOVIMENTO = 1;
            selo->ID_SELO = idSelo;
            selo->ID_MOVIMENTO = m.ID_MOVIMENTO;
            m.SELOMOVIMENTO.push_back(std::move(selo));
        }
    }

    Log("IMP_ETIQ_6: Inicializando Script de inserção do Ato");
    m.EXP_LIVRO_DIARIO = QStringLiteral("N");
    // Starting a script here would discard the statements the caller has already collected, so
    // under p_NoScriptDoChamador this act is added to them instead.
    if (!p_NoScriptDoChamador)
        InicializaScript();
    int resultado = 0;
    if (Inserir(m)) {
        // The link is added after the movement's own statements, so the row it refers to exists by
        // the time it runs.
        const QString ligacao = ComandoLigacao(p_TipoAtoMov, p_TabelaRelacionamento, p_ChaveRelacionamento,
                                               m.ID_MOVIMENTO, m.ID_ATO, p_Num_Averbacao, p_Tipo_Etiqueta);
        if (!ligacao.isEmpty())
            AdicionaScript(ligacao);
        Log("IMP_ETIQ_7: Iniciando gravação de Script");
        // The key is returned although nothing is saved yet; it becomes valid only when the
        // caller's script is committed.
        if (p_NoScriptDoChamador) {
            // The caller's commit records it.
            resultado = m.ID_MOVIMENTO;
        } else if (GravaScriptNoBanco()) {
            resultado = m.ID_MOVIMENTO;
            Log("IMP_ETIQ_8: Script gravado com sucesso ");
        } else {
            Log("IMP_ETIQ_8: Falha ao gravar Script");
        }
    } else if (!p_NoScriptDoChamador) {
        // Drops whatever a failed Inserir left in the script. A script that belongs to the caller
        // is not touched, and the caller learns of the failure from the result 0.
        InicializaScript();
    }
    // A seal number is reported only together with a recorded act.
    if (resultado == 0) {
        UltimoSeloObtido.clear();
        seloObtido.clear();
    }
    if (p_SeloObtido)
        *p_SeloObtido = seloObtido;
    // For a seal chosen by the caller seloObtido is empty, so GravaLogSelo reads the number from
    // stock by idSelo. The early returns above write no record.
    GravaLogSelo(P_I_DataMovimento, P_I_CodigoAtoTJ, idSelo, seloObtido, livro, m.FOLHA, p_TipoValorAto, primeiraParte);
    return resultado;
}

namespace {

// Act 110 of a signature card, principal act of the card's row.
int GeraAtoCartao(const QString& p_Nome, int p_CodFirma, TTabelaRelacionamento p_TipoCartao, TTipoValorAto p_Tipo,
                  TRequerenteAto p_Requerente, const QString& p_Renovacao, const QString& p_MensagemErro)
{
    const QStringList partes{p_Nome.trimmed()};
    // No value list and no fee are passed, so a normal act takes the table price. Seal code 0
    // draws a seal from stock if the act uses one, and p_CodFirma serves both as the key of the
    // row to link and as the card number.
    const int id = TAtos_movimentoCTR::IncluiAtoAutomatico(
        110, tamPrincipal, TInfoConexao::DataServidor, nullptr, nullptr, QStringLiteral("N"), QString(), QString(),
        QString(), &partes, p_Tipo, p_Requerente, QStringLiteral("N"), 0, 1, {}, QString(), QString(), QString(),
        QString(), {}, p_TipoCartao, p_CodFirma, 0, false, QString(), 0, p_Renovacao);
    // IncluiAtoAutomatico may already have explained a seal problem; this message follows in any
    // case and tells the clerk where to check the entry.
    if (id == 0)
        ExibeMensagem(0, p_MensagemErro, MSG_AVISO);
    return id;
}

}  // namespace

int TAtos_movimentoCTR::GeraAtoAberturaCartao(const QString& p_Nome, int p_CodFirma, TTabelaRelacionamento p_TipoCartao,
                                              TTipoValorAto p_TipoValorAto, TRequerenteAto p_Requerente)
{
    // The "N" leaves RENOVACAOCARTAO unset, which is what sets an opening apart from a renewal,
    // since both are act 110.
    return GeraAtoCartao(p_Nome, p_CodFirma, p_TipoCartao, p_TipoValorAto, p_Requerente, QStringLiteral("N"),
                         QStringLiteral("Erro ao gerar Ato de Abertura de Cartão.\rVerifique lançamento no módulo "
                                        "Administração."));
}

int TAtos_movimentoCTR::GeraAtoRenovacaoCartao(const QString& p_Nome, int p_CodFirma, TTabelaRelacionamento p_TipoCartao)
{
    // A renewal is always free, so its unit value is 0 whatever the table says, and "S" marks the
    // movement as a renewal.
    return GeraAtoCartao(p_Nome, p_CodFirma, p_TipoCartao, tvaGratuito, raOUTROS, QStringLiteral("S"),
                         QStringLiteral("Erro ao gerar Ato de Renovação de Cartão.\r\nVerifique lançamento no módulo "
                                        "Administração."));
}
