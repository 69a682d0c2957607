#pragma once
// What the benchmarks of a whole save share: their program, database and
// session, messages answered without a window, the tables one save writes
// rows into, the baseline's statements and keys, run through the Firebird
// client in one transaction, and the rounds at each size of the grown table
// with their ratios and the growth between the sizes.
#include "bench/BancoBench.h"
#include "bench/FirebirdBruto.h"
#include "bench/PreencheBench.h"
#include "bench/ProgramaBench.h"
#include "bench/Rodadas.h"

#include "core/data/FbCliente.h"
#include "core/state/Cartorio.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "shell/cadastro/FrmCadastro.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TSilencioso : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override
    {
        ultimo = p_Pedido.texto;
        return p_Pedido.flags & MSG_PERGUNTA ? RESP_SIM : RESP_OK;
    }
    void CaixaSistema(const QString& p_Texto, const QString&, int) override { ultimo = p_Texto; }
    QString ultimo;
};

// Rows of every table of the office's database.
inline QMap<QString, int> ContaLinhas(TConexaoFirebird& p_Con)
{
    QMap<QString, int> linhas;
    QStringList tabelas;
    {
        TComandoFirebird cmd(p_Con, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                                   "RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL"));
        cmd.Abre();
        while (cmd.Proximo())
            tabelas << cmd.Valor(0).toString();
        cmd.Fecha();
    }
    for (const QString& t : tabelas) {
        TComandoFirebird cmd(p_Con, QStringLiteral("SELECT COUNT(*) FROM ") + t);
        cmd.Abre();
        if (cmd.Proximo())
            linhas[t] = cmd.Valor(0).toInt();
        cmd.Fecha();
    }
    return linhas;
}

// The number the engine gives the next transaction; the reading is one.
inline qint64 ProximaTransacao(TConexaoFirebird& p_Con)
{
    TComandoFirebird cmd(p_Con, QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE"));
    cmd.Abre();
    const qint64 n = cmd.Proximo() ? cmd.Valor(0).toLongLong() : 0;
    cmd.Fecha();
    return n;
}

// p_Salva run once alone, and the tables it wrote rows into and the
// transactions it started printed.
inline void ImprimeLinhasGravadas(TConexaoFirebird& p_Con, const std::function<void()>& p_Salva)
{
    const QMap<QString, int> antes = ContaLinhas(p_Con);
    const qint64 primeira = ProximaTransacao(p_Con);
    p_Salva();
    const qint64 transacoes = ProximaTransacao(p_Con) - primeira - 1;
    const QMap<QString, int> depois = ContaLinhas(p_Con);
    QStringList escritas;
    for (auto i = depois.cbegin(); i != depois.cend(); ++i)
        if (i.value() != antes.value(i.key()))
            escritas << QStringLiteral("%1 +%2").arg(i.key()).arg(i.value() - antes.value(i.key()));
    std::printf("linhas por gravação (cada tabela): %s\n", escritas.join(QStringLiteral(", ")).toUtf8().constData());
    std::printf("transações iniciadas por gravação: %lld\n", static_cast<long long>(transacoes));
    std::printf("base: as mesmas linhas por INSERT e UPDATE diretos (IAttachment::execute) numa transação\n");
}

// The statements in one transaction of the client's own, each through
// IAttachment::execute; a failure ends the benchmark.
inline void ExecutaBruto(TConexaoFirebird& p_Con, const std::vector<std::string>& p_Comandos)
{
    Bruto::TStatus st;
    Firebird::IAttachment* a = p_Con.Anexo();
    try {
        Firebird::ITransaction* t = Bruto::Inicia(a, st);
        for (const std::string& s : p_Comandos)
            a->execute(&st, t, unsigned(s.size()), s.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
        t->commit(&st);
    } catch (const Firebird::FbException& e) {
        char texto[1024];
        Bruto::Mestre()->getUtilInterface()->formatStatus(texto, sizeof texto, e.getStatus());
        std::fprintf(stderr, "A base falhou: %s\n", texto);
        std::exit(1);
    }
}

// What the rounds at each size print and how many they are.
struct TGravacaoPorTamanho {
    const char* registros;  // "nascimentos"
    const char* acao;       // what one round of the program does: "gravação completa"
    double metaMs;          // a save's goal
    int aquecimento = 2;
    int rodadas = 21;
    // The rounds of every size, warm-up ones too.
    int RodadasEm(const std::vector<int>& p_Tamanhos) const { return int(p_Tamanhos.size()) * (aquecimento + rodadas); }
};

// At each size: p_Cresce(de, ate) grows the table, then warm-up rounds and
// the measured ones, p_Desloca told the first round's number so that no two
// rounds share keys. Prints each size's times and ratio, and the growth from
// the first size to the last.
inline void MedeGravacoes(TConexaoFirebird& p_Con, const std::vector<int>& p_Tamanhos, const TGravacaoPorTamanho& p_G,
                          const std::function<void(int p_De, int p_Ate)>& p_Cresce, const TComparacao& p_Lados,
                          const std::function<void(int p_Inicio)>& p_Desloca)
{
    std::vector<std::pair<double, double>> tempos;  // ms of a save and of the baseline, per size
    int inicio = 0;
    int feitos = 0;
    for (const int n : p_Tamanhos) {
        p_Cresce(feitos, n);
        AtualizaEstatisticas(p_Con);
        feitos = n;
        const auto rodadas = [&](int p_Quantas) {
            TComparacao r = p_Lados;
            p_Desloca(inicio);
            RodaRodadas(r, p_Quantas);
            inicio += p_Quantas;
            return r;
        };
        rodadas(p_G.aquecimento);
        const TComparacao r = rodadas(p_G.rodadas);
        const double msGravacao = r.tempoCamada * 1000.0 / double(r.razoes.size());
        const double msBruto = r.tempoBruto * 1000.0 / double(r.razoes.size());
        tempos.emplace_back(msGravacao, msBruto);
        std::printf("\n== %d %s\n", n, p_G.registros);
        std::printf("%s: %.2f ms por registro (meta < %.0f ms: %s); bruto: %.2f ms\n", p_G.acao, msGravacao,
                    p_G.metaMs, msGravacao < p_G.metaMs ? "atingida" : "NÃO atingida", msBruto);
        std::printf("%s / bruto = %.3f (mediana de %zu rodadas alternadas; soma das rodadas: %.3f; meta "
                    "até 3)\n",
                    p_G.acao, r.Mediana(), r.razoes.size(), r.Razao());
        std::fflush(stdout);
    }
    if (tempos.size() > 1)
        std::printf("\ncrescimento de %d a %d %s: %s %.2fx (meta até 1,5x), bruto %.2fx\n", p_Tamanhos.front(),
                    p_Tamanhos.back(), p_G.registros, p_G.acao, tempos.back().first / tempos.front().first,
                    tempos.back().second / tempos.front().second);
}

// The clerk 1 who signs, act p_CodigoAto (id 1) with its seal, 400 free
// seals for the program's saves and, for the baseline's, seals p_De to p_Ate
// of a stock of their own.
inline void CadastraAtoESelos(TConexaoFirebird& p_Con, int p_CodigoAto, const QString& p_Descricao, int p_De, int p_Ate)
{
    p_Con.Executa(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, "
                                 "CARGO_ZUZADADI) VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')"));
    p_Con.Executa(QStringLiteral("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, "
                                 "'IGB', 0)"));
    p_Con.Executa(QStringLiteral("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, "
                                 "DESCRICAORECIBO, VALOR, UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, "
                                 "IDSELO_CLASSIF) VALUES (1, %1, '%2', '%2', 'RECIBO %1', 0, 'S', 'N', 'A', 'DG', 1)")
                      .arg(p_CodigoAto)
                      .arg(p_Descricao));
    p_Con.Executa(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 400) DO BEGIN INSERT INTO "
                                 "SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (:I, 'IGB' || :I, 'D', "
                                 "'IGB', 'DG'); I = I + 1; END END"));
    p_Con.Executa(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I <= %2) DO BEGIN INSERT INTO "
                                 "SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (:I, 'BRUTO' || :I, 'D', "
                                 "'BRT', 'DG'); I = I + 1; END END")
                      .arg(p_De)
                      .arg(p_Ate));
}

// Keys and terms of the baseline's rows, far from the program's own; its
// entries are of another locality or book, so that the program's numbering
// never follows them.
constexpr int BASE_BRUTO = 1000000;
// Where the program's entries are numbered from: above the grown table's and
// the baseline's keys.
constexpr int BASE_PROGRAMA = 3000000;

// A save benchmark's database and the program's session on it, which ends
// first.
struct TBancoGravacao : TBancoBench {
    TSilencioso mensagens;
    std::optional<TProgramaBench> programa;

    // A fresh office database with 512 MB of pages (the grown tables' indexes
    // stay in memory, as on an office's server), the program folder pointing
    // at it, the city 501 the entries are at, and act p_CodigoAto with the
    // seals of CadastraAtoESelos, the baseline's enough for every round of p_G
    // at each of p_Tamanhos from BASE_BRUTO.
    bool Abre(const TGravacaoPorTamanho& p_G, const std::vector<int>& p_Tamanhos, int p_CodigoAto,
              const QString& p_Descricao)
    {
        if (!TBancoBench::Abre(65536))
            return false;
        ApontaProgramaParaBanco(pasta.path(), arquivo);
        con.Executa(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO "
                                   "GRANDE', 'MS', '5002704')"));
        CadastraAtoESelos(con, p_CodigoAto, p_Descricao, BASE_BRUTO - 1, BASE_BRUTO + p_G.RodadasEm(p_Tamanhos));
        return true;
    }

    // The program's session, once the benchmark's own rows are in: a clerk's
    // at the seat, its messages answered by `mensagens`, clerk 1 signing and
    // the digital seal on.
    void IniciaSessao()
    {
        programa.emplace(mensagens);
        TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
        TCartorio::CodEscreventePadrao = 1;
        TCartorio::SeloDigitalAtivo = true;
    }
};

// A save benchmark's program: a widgets application, offscreen unless
// QT_QPA_PLATFORM names a platform, the sizes of TamanhosBench, and the
// database of TBancoGravacao::Abre, on which p_Mede adds the benchmark's own
// rows, starts the session and measures. Answers the program's exit code.
inline int ProgramaDeGravacao(int& argc, char** argv, const TGravacaoPorTamanho& p_G, int p_CodigoAto,
                              const QString& p_Descricao,
                              const std::function<void(TBancoGravacao&, const std::vector<int>& p_Tamanhos)>& p_Mede)
{
    FormulariosForaDaTela();
    QApplication app(argc, argv);
    const std::vector<int> tamanhos = TamanhosBench();
    TBancoGravacao b;
    if (!b.Abre(p_G, tamanhos, p_CodigoAto, p_Descricao))
        return 1;
    p_Mede(b, tamanhos);
    return 0;
}

// The columns the baseline's save with key p_K writes on keys of its own: the
// entry's key p_Chave, its act's, its seal use's, its audit row's and its
// order p_Ordem all p_K, its book p_Livro 999, and its registry number the
// twenty digits p_Matricula (book 999 among them) and p_K in twelve.
inline QMap<QString, QString> TrocasDoBruto(const QString& p_K, const char* p_Chave, const char* p_Ordem,
                                            const char* p_Livro, const char* p_Matricula)
{
    QMap<QString, QString> trocas;
    for (const char* c : {p_Chave, "ID_MOVIMENTO", "ID_SELOMOVIMENTO", "ID_AUDITORIA", p_Ordem})
        trocas[QString::fromLatin1(c)] = p_K;
    trocas[QStringLiteral("CHAVE")] = QLatin1Char('\'') + p_K + QLatin1Char('\'');
    trocas[QString::fromLatin1(p_Livro)] = QStringLiteral("999");
    trocas[QStringLiteral("MATRICULA")] =
        QLatin1Char('\'') + QLatin1String(p_Matricula) + QStringLiteral("%1'").arg(p_K, 12, QLatin1Char('0'));
    return trocas;
}

// A row as the program wrote it: each column with its value as an SQL
// literal, so that the baseline writes the program's own rows and not a copy
// typed here.
struct TLinhaGravada {
    QString tabela;
    std::vector<std::pair<QString, QString>> colunas;
};

inline QString LiteralSql(const TComandoFirebird& p_Cmd, int p_I)
{
    const QVariant v = p_Cmd.Valor(p_I);
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    switch (p_Cmd.Coluna(p_I).tipo) {
    case TTipoColuna::Inteiro:
    case TTipoColuna::Escalado:
    case TTipoColuna::Flutuante: return v.toString();
    case TTipoColuna::Data: return QLatin1Char('\'') + v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
    case TTipoColuna::Hora: return QLatin1Char('\'') + v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QLatin1Char('\'');
    case TTipoColuna::DataHora:
        return QLatin1Char('\'') + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) + QLatin1Char('\'');
    case TTipoColuna::Booleano: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default: return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

// The rows of p_Tabela that p_Onde selects, as the program left them.
inline std::vector<TLinhaGravada> LinhasGravadas(TConexaoFirebird& p_Con, const QString& p_Tabela, const QString& p_Onde)
{
    std::vector<TLinhaGravada> linhas;
    TComandoFirebird cmd(p_Con, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(p_Tabela, p_Onde));
    cmd.Abre();
    while (cmd.Proximo()) {
        TLinhaGravada l{p_Tabela, {}};
        for (int i = 0; i < cmd.NumeroColunas(); ++i)
            if (!cmd.Nulo(i) && cmd.Coluna(i).tipo != TTipoColuna::BlobBinario && cmd.Coluna(i).tipo != TTipoColuna::Binario)
                l.colunas.emplace_back(cmd.Coluna(i).nome, LiteralSql(cmd, i));
        linhas.push_back(std::move(l));
    }
    cmd.Fecha();
    return linhas;
}

// The INSERT of p_Linha, the columns in p_Trocas given the literal there;
// in the connection's Latin-1, as the program sends its statements.
inline std::string InsertDe(const TLinhaGravada& p_Linha, const QMap<QString, QString>& p_Trocas)
{
    QStringList nomes, valores;
    for (const auto& [nome, valor] : p_Linha.colunas) {
        nomes << nome;
        valores << p_Trocas.value(nome, valor);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(p_Linha.tabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")))
        .toLatin1()
        .toStdString();
}

// The one value of a select on the program's rows.
inline QString LiteralDe(TConexaoFirebird& p_Con, const QString& p_Sql)
{
    TComandoFirebird cmd(p_Con, p_Sql);
    cmd.Abre();
    const QString v = cmd.Proximo() ? LiteralSql(cmd, 0) : QStringLiteral("NULL");
    cmd.Fecha();
    return v;
}

// What the program's last save of an entry of p_Tabela (key p_Chave) wrote:
// the act, its party, its seal's use, the entry and its audit row, and the
// state it left the seal in.
struct TGravacaoDoPrograma {
    std::vector<TLinhaGravada> linhas;
    QString statusSelo;
};

inline TGravacaoDoPrograma LeGravacao(TConexaoFirebird& p_Con, const QString& p_Tabela, const QString& p_Chave)
{
    const QString chave = LiteralDe(p_Con, QStringLiteral("SELECT MAX(%1) FROM %2").arg(p_Chave, p_Tabela));
    const QString movimento =
        LiteralDe(p_Con, QStringLiteral("SELECT ID_MOVIMENTO FROM %1 WHERE %2 = %3").arg(p_Tabela, p_Chave, chave));
    const QString doMovimento = QStringLiteral("ID_MOVIMENTO = ") + movimento;
    TGravacaoDoPrograma g;
    for (const auto& [tabela, onde] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("ATOS_MOVIMENTO"), doMovimento},
             {QStringLiteral("ATOS_PARTES"), doMovimento},
             {QStringLiteral("SELO_MOVIMENTO"), doMovimento},
             {p_Tabela, QStringLiteral("%1 = %2").arg(p_Chave, chave)},
             {QStringLiteral("UC_AUDITORIA"), QStringLiteral("TABELA = '%1' AND CHAVE = '%2'").arg(p_Tabela, chave)}})
        for (TLinhaGravada& l : LinhasGravadas(p_Con, tabela, onde))
            g.linhas.push_back(std::move(l));
    g.statusSelo = LiteralDe(p_Con, QStringLiteral("SELECT S.STATUS FROM SELO_ESTOQUE S JOIN SELO_MOVIMENTO M ON "
                                                   "M.ID_SELO = S.ID_SELO WHERE M.") + doMovimento);
    return g;
}

// The same rows as bare INSERTs, the columns in p_Trocas given the literal
// there (the keys, the numbering and seal p_Selo of the baseline's own), and
// the seal's UPDATE after its use. A party's key is p_Selo's tenfold plus
// its place, as an act may have more than one.
inline std::vector<std::string> ComandosDaGravacao(const TGravacaoDoPrograma& p_G, const QMap<QString, QString>& p_Trocas,
                                                   const QString& p_Selo)
{
    QMap<QString, QString> trocas = p_Trocas;
    trocas[QStringLiteral("ID_SELO")] = p_Selo;
    std::vector<std::string> comandos;
    int parte = 0;
    for (const TLinhaGravada& l : p_G.linhas) {
        if (l.tabela == QLatin1String("ATOS_PARTES"))
            trocas[QStringLiteral("ID_ATOSPARTES")] = QString::number(p_Selo.toLongLong() * 10 + parte++);
        comandos.push_back(InsertDe(l, trocas));
        if (l.tabela == QLatin1String("SELO_MOVIMENTO"))
            comandos.push_back(
                QStringLiteral("UPDATE SELO_ESTOQUE SET STATUS = %1 WHERE ID_SELO = %2").arg(p_G.statusSelo, p_Selo)
                    .toLatin1()
                    .toStdString());
    }
    return comandos;
}

// A record form's whole save ("Novo", the entry typed, "Gravar") against the
// same rows written raw, at each size of the grown table p_Tabela (key
// p_Chave), on a form made for it and shown. p_Digita types the n-th entry on
// the form; p_Brutos turns the rows one save of the program wrote into the
// raw statements of a round; p_Cresce grows the table. One save before the
// count keeps what the program reads once per database out of it; the rows
// one save writes are printed.
template <class Formulario>
void MedeGravacoesDoFormulario(TBancoGravacao& p_Banco, const std::vector<int>& p_Tamanhos,
                               const TGravacaoPorTamanho& p_G, const QString& p_Tabela, const QString& p_Chave,
                               const std::function<void(Formulario& p_Form, int p_Entrada)>& p_Digita,
                               const std::function<std::vector<std::string>(const TGravacaoDoPrograma&, int)>& p_Brutos,
                               const std::function<void(int p_De, int p_Ate)>& p_Cresce)
{
    auto form = std::make_unique<Formulario>();
    form->Cria();
    form->show();
    QApplication::processEvents();
    Formulario& f = *form;
    TConexaoFirebird& con = p_Banco.con;
    const TSilencioso& mensagens = p_Banco.mensagens;
    int entrada = 0;
    int deslocamento = 0;
    std::vector<std::string> comandos;
    TGravacaoDoPrograma gravacao;

    TComparacao c;
    c.prepara = [&](int p_Rodada) {
        // A new entry typed on the screen, when the last one was saved.
        if (f.go_Operacao != opInclusao) {
            f.ActnIncluir->trigger();
            if (f.go_Operacao != opInclusao) {
                std::fprintf(stderr, "Novo não começou: %s\n", mensagens.ultimo.toUtf8().constData());
                std::exit(1);
            }
            p_Digita(f, ++entrada);
        }
        if (!gravacao.linhas.empty())
            comandos = p_Brutos(gravacao, p_Rodada + deslocamento);
    };
    c.camada = [&] {
        f.ActnGravar->trigger();
        if (f.go_Operacao != opConsulta) {
            std::fprintf(stderr, "A gravação não terminou: %s\n", mensagens.ultimo.toUtf8().constData());
            std::exit(1);
        }
    };
    c.bruto = [&] { ExecutaBruto(con, comandos); };

    deslocamento = -1;
    c.prepara(0);
    c.camada();
    c.prepara(0);
    ImprimeLinhasGravadas(con, c.camada);
    gravacao = LeGravacao(con, p_Tabela, p_Chave);
    MedeGravacoes(con, p_Tamanhos, p_G, p_Cresce, c, [&](int p_Inicio) { deslocamento = p_Inicio; });
    form.reset();
    QApplication::processEvents();
}
