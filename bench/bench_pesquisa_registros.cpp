// Every search field the birth, death, marriage and paternity forms offer,
// and the personal index's broad searches, on the real schema grown to an
// office's size: 1,000, 100,000 and 1,000,000 entries a kind (a tenth as many
// marriages), or the sizes CARTORIO_BENCH_TAMANHOS lists ("1000,100000").
// The form runs the search as the clerk does (the text typed in the field,
// the search button), and the baseline fetches the very statement the form
// ran, read back from its dataset, through the Firebird client called
// directly; rounds alternate. For each search it prints both times, their
// ratio and Firebird's plan, and at the end the growth of each from the
// first size to the last. Run by hand: filling a million rows takes a while.
#include "bench/BancoBench.h"
#include "bench/FirebirdBruto.h"
#include "bench/NomesBench.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/paternidade/FrmPaternidade.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "death/registro/FrmRegistroObito.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "registers/indicador/FrmIndicadorPessoalGeral.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int RODADAS = 5;

class TSilencioso : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override { return p_Pedido.flags & MSG_PERGUNTA ? RESP_SIM : RESP_OK; }
    void CaixaSistema(const QString&, const QString&, int) override {}
};

class TTodosOsDireitos : public IFonteDireitos {
public:
    void AplicaDireitos(QWidget&, const QList<QAction*>& p_Acoes) override
    {
        for (QAction* a : p_Acoes)
            a->setEnabled(true);
    }
};

struct TColuna {
    QString nome;
    int tipo = 0;
    int tamanho = 0;
};

std::vector<TColuna> Colunas(TConexaoFirebird& p_Con, const QString& p_Tabela)
{
    std::vector<TColuna> c;
    TComandoFirebird cmd(p_Con, QStringLiteral(
                                    "SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, "
                                    "F.RDB$FIELD_LENGTH) FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                    "(R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME) WHERE R.RDB$RELATION_NAME = ? AND "
                                    "F.RDB$COMPUTED_BLR IS NULL ORDER BY R.RDB$FIELD_POSITION"));
    cmd.DefineParametros({p_Tabela});
    cmd.Abre();
    while (cmd.Proximo())
        c.push_back({cmd.Valor(0).toString(), cmd.Valor(1).toInt(), cmd.Valor(2).toInt()});
    cmd.Fecha();
    return c;
}

// A value of row :I for every column of the table, spread as an office's are:
// names from the common first names and surnames, books of 300 pages of two
// terms, dates over seventy years, one-letter codes over a few letters; the
// columns in p_Fixos take the expression given.
void Preenche(TConexaoFirebird& p_Con, const QString& p_Tabela, int p_De, int p_Ate,
              const std::map<QString, QString>& p_Fixos)
{
    if (p_De >= p_Ate)
        return;
    const int prenomes = int(std::size(PRENOMES));
    const int sobrenomes = int(std::size(SOBRENOMES));
    QStringList nomes, valores;
    for (const TColuna& c : Colunas(p_Con, p_Tabela)) {
        QString v;
        if (auto f = p_Fixos.find(c.nome); f != p_Fixos.end())
            v = f->second;
        else if (c.tipo == 261)  // blobs stay empty
            continue;
        else if (c.tipo == 7 || c.tipo == 8 || c.tipo == 16)
            v = QStringLiteral("MOD(:I * 7919, 1000)");
        else if (c.tipo == 12 || c.tipo == 35)
            v = QStringLiteral("DATEADD(MOD(:I * 7919, 25567) DAY TO DATE '1955-01-01')");
        else if (c.tipo == 13)
            v = QStringLiteral("DATEADD(MOD(:I * 7919, 86400) SECOND TO TIME '00:00:00')");
        else if (c.tipo == 23)
            v = QStringLiteral("FALSE");
        else if (c.tamanho <= 2)
            v = QStringLiteral("SUBSTRING('SNFMACRI' FROM 1 + MOD(:I, 8) FOR %1)").arg(c.tamanho);
        else if (c.nome.startsWith(QStringLiteral("NOME")) || c.nome.startsWith(QStringLiteral("AVO")) ||
                 c.nome == QLatin1String("DECLARANTE"))
            v = QStringLiteral("LEFT(:P || ' ' || :S1 || ' ' || :S2, %1)").arg(c.tamanho);
        else
            v = QStringLiteral("LEFT('%1' || :I, %2)").arg(c.nome.left(3)).arg(c.tamanho);
        nomes << c.nome;
        valores << v;
    }
    QStringList p, s;
    for (int i = 0; i < prenomes; ++i)
        p << QStringLiteral("WHEN %1 THEN '%2'").arg(i).arg(QString::fromLatin1(PRENOMES[i]));
    for (int i = 0; i < sobrenomes; ++i)
        s << QStringLiteral("WHEN %1 THEN '%2'").arg(i).arg(QString::fromLatin1(SOBRENOMES[i]));
    const QString sql =
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE P VARCHAR(20); DECLARE S1 VARCHAR(20); "
                       "DECLARE S2 VARCHAR(20); BEGIN WHILE (I < %2) DO BEGIN "
                       "P = CASE MOD(:I, %3) %4 END; S1 = CASE MOD(:I / %3, %5) %6 END; "
                       "S2 = CASE MOD(:I / %7, %5) %6 END; "
                       "INSERT INTO %8 (%9) VALUES (%10); I = I + 1; END END")
            .arg(p_De)
            .arg(p_Ate)
            .arg(prenomes)
            .arg(p.join(QLatin1Char(' ')))
            .arg(sobrenomes)
            .arg(s.join(QLatin1Char(' ')))
            .arg(prenomes * sobrenomes)
            .arg(p_Tabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    // In slices, so that no transaction grows without end.
    constexpr int FATIA = 50000;
    for (int de = p_De; de < p_Ate; de += FATIA) {
        QString fatia = sql;
        fatia.replace(QStringLiteral("DECLARE I INTEGER = %1;").arg(p_De), QStringLiteral("DECLARE I INTEGER = %1;").arg(de));
        fatia.replace(QStringLiteral("WHILE (I < %1)").arg(p_Ate),
                      QStringLiteral("WHILE (I < %1)").arg(std::min(p_Ate, de + FATIA)));
        p_Con.Executa(fatia);
    }
}

// Fresh selectivities, as an office's database has after its sweeps.
void AtualizaEstatisticas(TConexaoFirebird& p_Con)
{
    QStringList indices;
    TComandoFirebird cmd(p_Con, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE "
                                               "RDB$RELATION_NAME IN ('NASCIMENTO', 'OBITO', 'CASAMENTO', 'NOIVO', "
                                               "'NOIVA', 'PATERNIDADE', 'CLIENTE')"));
    cmd.Abre();
    while (cmd.Proximo())
        indices << cmd.Valor(0).toString();
    cmd.Fecha();
    for (const QString& i : indices)
        p_Con.Executa(QStringLiteral("SET STATISTICS INDEX ") + i);
}

QString Plano(TConexaoFirebird& p_Con, const QString& p_Sql)
{
    Bruto::TStatus st;
    const QByteArray sql = p_Con.Codifica(p_Sql, QString(), true);
    Firebird::ITransaction* t = Bruto::Inicia(p_Con.Anexo(), st);
    Firebird::IStatement* s = p_Con.Anexo()->prepare(&st, t, unsigned(sql.size()), sql.constData(), 3, 0);
    const char* texto = s->getPlan(&st, false);
    const QString plano = QString::fromLatin1(texto ? texto : "").simplified();
    s->free(&st);
    t->commit(&st);
    return plano;
}

// The value the entry p_Chave holds in the column, as the clerk types it.
QString TextoDigitado(TConexaoFirebird& p_Con, const QString& p_From, const QString& p_Coluna, const QString& p_Chave,
                      int p_Valor)
{
    TComandoFirebird cmd(p_Con, QStringLiteral("SELECT ") + p_Coluna + QLatin1Char(' ') + p_From +
                                    QStringLiteral(" WHERE ") + p_Chave + QStringLiteral(" = ") +
                                    QString::number(p_Valor));
    cmd.Abre();
    QString texto;
    if (cmd.Proximo() && !cmd.Nulo(0)) {
        const QVariant v = cmd.Valor(0);
        switch (cmd.Coluna(0).tipo) {
        case TTipoColuna::Data:
        case TTipoColuna::DataHora: texto = v.toDate().toString(QStringLiteral("dd/MM/yyyy")); break;
        case TTipoColuna::Hora: texto = v.toTime().toString(QStringLiteral("HH:mm")); break;
        default: texto = v.toString().trimmed();
        }
    }
    cmd.Fecha();
    return texto;
}

struct TMedida {
    double camada = 0;  // ms, median of the rounds
    double bruto = 0;
    int linhas = 0;
    QString plano;
};

double Mediana(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The search through p_Busca, and the statement it ran fetched raw; alternating.
TMedida Mede(TConexaoFirebird& p_Con, const std::function<void()>& p_Busca, const std::function<QString()>& p_Sql,
             const std::function<int()>& p_Linhas)
{
    std::vector<double> camada, bruto;
    TMedida m;
    for (int r = 0; r < RODADAS; ++r) {
        const auto umaCamada = [&] {
            QElapsedTimer t;
            t.start();
            p_Busca();
            camada.push_back(double(t.nsecsElapsed()) / 1e6);
        };
        const auto umBruto = [&] {
            const std::string sql = p_Con.Codifica(p_Sql(), QString(), true).toStdString();
            QElapsedTimer t;
            t.start();
            Bruto::LeLinhas(p_Con.Anexo(), sql);
            bruto.push_back(double(t.nsecsElapsed()) / 1e6);
        };
        if (r % 2 == 0) {
            umaCamada();
            umBruto();
        } else {
            umBruto();
            umaCamada();
        }
    }
    m.camada = Mediana(camada);
    m.bruto = Mediana(bruto);
    m.linhas = p_Linhas();
    m.plano = Plano(p_Con, p_Sql());
    return m;
}

struct TFormBench {
    const char* nome;
    std::function<TFrmCadastro*()> cria;
    const char* chave;  // the key column, in the FROM's terms
};

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> tamanhos{1000, 100000, 1000000};
    if (qEnvironmentVariableIsSet("CARTORIO_BENCH_TAMANHOS")) {
        tamanhos.clear();
        for (const QString& t : qEnvironmentVariable("CARTORIO_BENCH_TAMANHOS").split(QLatin1Char(',')))
            tamanhos.push_back(t.toInt());
    }
    QTemporaryDir dir;
    const QString banco = dir.path() + QStringLiteral("/BENCH.FDB");
    TConexaoFirebird con;
    if (!AbreBancoBench(banco, con))
        return 1;
    ApontaProgramaParaBanco(dir.path(), banco);
    con.Executa(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', "
                               "'MS', '5002704')"));
    con.Executa(QStringLiteral("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, "
                               "'SEDE', 'A') MATCHING (CODLOCALIDADE)"));
    TInfoConexao::LogAtivo = QStringLiteral("N");
    TInfoConexao::NomeComputador = QStringLiteral("BENCH");
    TUsuarioLogado::UCIdUser = 7;
    TUsuarioLogado::NomeLogin = QStringLiteral("bench");
    TCartorio::CodLocalidade = 1;
    TInfoEmpresa::CodServentia = QStringLiteral("012345");
    DataServidor::Define(TDateTime::DeData(QDate(2026, 12, 17)));
    TSilencioso mensagens;
    DefineApresentadorMensagem(&mensagens);
    DefineExibeModal([](QDialog&) { return int(QDialog::Rejected); });
    TTodosOsDireitos direitos;
    DefineFonteDireitos(&direitos);
    InstalaAuditoriaCadastro();
    TDMServer servidor(false);
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);

    const std::vector<TFormBench> forms{
        {"nascimento", [] { return new TFrmRegistroNascimento; }, "CODNASCIMENTO"},
        {"óbito", [] { return new TFrmRegistroObito; }, "O.CODOBITO"},
        {"casamento", [] { return new TFrmProcessoCasamento; }, "PROCESSO"},
        {"paternidade", [] { return new TFrmPaternidade; }, "P.CODPATERNIDADE"},
    };
    // Per search (form and field), its measure at each size.
    std::map<std::string, std::vector<TMedida>> medidas;
    int feitos = 0;
    for (const int n : tamanhos) {
        QElapsedTimer enchimento;
        enchimento.start();
        const int casamentos = std::max(1, n / 10);
        const int feitosCasamento = std::max(1, feitos / 10);
        Preenche(con, QStringLiteral("NASCIMENTO"), feitos, n,
                 {{QStringLiteral("CODNASCIMENTO"), QStringLiteral(":I")},
                  {QStringLiteral("CODLOCALIDADE"), QStringLiteral("1")},
                  {QStringLiteral("TIPOREGISTRO"), QStringLiteral("'R'")},
                  {QStringLiteral("SITUACAOREGISTRO"), QStringLiteral("'A'")},
                  {QStringLiteral("LIVRONASCIMENTO"), QStringLiteral("1 + :I / 600")},
                  {QStringLiteral("FOLHANASCIMENTO"), QStringLiteral("1 + MOD(:I, 600) / 2")},
                  {QStringLiteral("ORDEMNASCIMENTO"), QStringLiteral(":I + 1")},
                  {QStringLiteral("MATRICULA"), QStringLiteral("'0123450155' || LPAD(:I, 22, '0')")},
                  {QStringLiteral("ID_MOVIMENTO"), QStringLiteral("NULL")}});
        Preenche(con, QStringLiteral("OBITO"), feitos, n,
                 {{QStringLiteral("CODOBITO"), QStringLiteral(":I")},
                  {QStringLiteral("CODLOCALIDADE"), QStringLiteral("1")},
                  {QStringLiteral("TIPOREGISTRO"), QStringLiteral("'R'")},
                  {QStringLiteral("NATIMORTO"), QStringLiteral("'N'")},
                  {QStringLiteral("SITUACAOREGISTRO"), QStringLiteral("'A'")},
                  {QStringLiteral("LIVROOBITO"), QStringLiteral("1 + :I / 600")},
                  {QStringLiteral("FOLHAOBITO"), QStringLiteral("1 + MOD(:I, 600) / 2")},
                  {QStringLiteral("ORDEMOBITO"), QStringLiteral(":I + 1")},
                  {QStringLiteral("MATRICULA"), QStringLiteral("'0123450155' || LPAD(:I, 22, '0')")},
                  {QStringLiteral("ID_MOVIMENTO"), QStringLiteral("NULL")}});
        Preenche(con, QStringLiteral("NOIVO"), feitosCasamento, casamentos,
                 {{QStringLiteral("CODNOIVO"), QStringLiteral(":I")}});
        Preenche(con, QStringLiteral("NOIVA"), feitosCasamento, casamentos,
                 {{QStringLiteral("CODNOIVA"), QStringLiteral(":I")}});
        Preenche(con, QStringLiteral("CASAMENTO"), feitosCasamento, casamentos,
                 {{QStringLiteral("PROCESSO"), QStringLiteral(":I")},
                  {QStringLiteral("CODNOIVO"), QStringLiteral(":I")},
                  {QStringLiteral("CODNOIVA"), QStringLiteral(":I")},
                  {QStringLiteral("CODLOCALIDADE"), QStringLiteral("1")},
                  {QStringLiteral("TIPOREGISTRO"), QStringLiteral("'R'")},
                  {QStringLiteral("SITUACAOREGISTRO"), QStringLiteral("'A'")},
                  {QStringLiteral("LETRA_LIVRO"), QStringLiteral("'B0'")},
                  {QStringLiteral("LIVROCASAMENTO"), QStringLiteral("1 + :I / 600")},
                  {QStringLiteral("FOLHACASAMENTO"), QStringLiteral("1 + MOD(:I, 600) / 2")},
                  {QStringLiteral("ORDEMCASAMENTO"), QStringLiteral(":I + 1")},
                  {QStringLiteral("MATRICULA"), QStringLiteral("'0123450155' || LPAD(:I, 22, '0')")},
                  {QStringLiteral("ID_MOVIMENTO"), QStringLiteral("NULL")}});
        Preenche(con, QStringLiteral("PATERNIDADE"), feitosCasamento, casamentos,
                 {{QStringLiteral("CODPATERNIDADE"), QStringLiteral(":I")},
                  {QStringLiteral("CODNASCIMENTO"), QStringLiteral(":I")},
                  {QStringLiteral("CODCIDADE"), QStringLiteral("501")},
                  {QStringLiteral("CODCIDADE_1"), QStringLiteral("501")}});
        Preenche(con, QStringLiteral("CLIENTE"), feitos, n,
                 {{QStringLiteral("CODCLIENTE"), QStringLiteral(":I")},
                  {QStringLiteral("TIPOCLIENTE"), QStringLiteral("'F'")},
                  {QStringLiteral("CODCIDADE"), QStringLiteral("501")}});
        AtualizaEstatisticas(con);
        feitos = n;
        std::printf("\n== %d nascimentos, %d óbitos, %d casamentos, %d pessoas (preenchidos em %.0f s)\n", n, n,
                    casamentos, n, double(enchimento.elapsed()) / 1000.0);

        for (const TFormBench& fb : forms) {
            std::unique_ptr<TFrmCadastro> f(fb.cria());
            f->Cria();
            f->show();
            QApplication::processEvents();
            // The entry in the middle of the table is the one searched for.
            const int chave = QString::fromLatin1(fb.nome) == QLatin1String("casamento") ||
                                      QString::fromLatin1(fb.nome) == QLatin1String("paternidade")
                                  ? casamentos / 2
                                  : n / 2;
            for (int i = 0; i < f->CmbBxCampoPesquisa->count(); ++i) {
                f->CmbBxCampoPesquisa->setCurrentIndex(i);
                f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
                const QString campo = f->gv_CampoPesquisa;
                const QString texto = TextoDigitado(con, f->gv_SQLConsulta_From, campo, QString::fromLatin1(fb.chave), chave);
                if (texto.isEmpty())
                    continue;
                const TMedida m = Mede(
                    con,
                    [&] {
                        f->LbldEdtPesquisarPorCadastro->setText(texto);
                        f->SpdBtnLocalizar->click();
                    },
                    [&] { return f->CDSConsulta().TextoComando(); },
                    [&] { return f->CDSConsulta().QuantidadeRegistros(); });
                const std::string nome = std::string(fb.nome) + " / " + campo.toStdString();
                medidas[nome].push_back(m);
                std::printf("%-40s %-14s %6d linhas  form %8.2f ms  bruto %8.2f ms  razão %5.2f  %s\n", nome.c_str(),
                            texto.left(14).toUtf8().constData(), m.linhas, m.camada, m.bruto,
                            m.bruto > 0 ? m.camada / m.bruto : 0, m.plano.toUtf8().constData());
            }
            f.reset();
            QApplication::processEvents();
        }

        // The personal index: a common first name, and its phonetic key.
        for (const bool fonetico : {false, true}) {
            TFrmIndicadorPessoalGeral f;
            f.show();
            QApplication::processEvents();
            f.QZ_TextEdit_Nome->setText(QStringLiteral("MARIA"));
            f.QZ_CheckBox_Fonetico->setChecked(fonetico);
            const TMedida m = Mede(
                con, [&] { f.BtBtnLocalizar->click(); }, [&] { return f.CDSBusca.TextoComando(); },
                [&] { return f.CDSBusca.QuantidadeRegistros(); });
            const std::string nome = fonetico ? "indicador pessoal / fonético MR" : "indicador pessoal / MARIA";
            medidas[nome].push_back(m);
            std::printf("%-40s %6d linhas  form %8.2f ms  bruto %8.2f ms  razão %5.2f\n", nome.c_str(), m.linhas,
                        m.camada, m.bruto, m.bruto > 0 ? m.camada / m.bruto : 0);
        }
    }

    if (tamanhos.size() > 1) {
        std::printf("\n== crescimento de %d a %d (form; bruto)\n", tamanhos.front(), tamanhos.back());
        for (const auto& [nome, m] : medidas)
            if (m.size() == tamanhos.size() && m.front().camada > 0 && m.front().bruto > 0)
                std::printf("%-40s %6.2fx  %6.2fx  (a %d: %.2f ms, %s)\n", nome.c_str(), m.back().camada / m.front().camada,
                            m.back().bruto / m.front().bruto, tamanhos.back(), m.back().camada,
                            m.back().camada < 20.0 ? "abaixo de 20 ms" : "ACIMA de 20 ms");
    }
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    TDadosCartorioMemoria::Libera();
    DefineFonteDireitos(nullptr);
    DefineExibeModal(nullptr);
    DefineApresentadorMensagem(nullptr);
    con.Fecha();
    return 0;
}
