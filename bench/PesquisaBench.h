#pragma once
// What the search benchmarks share: a register form's every offered search
// run as the clerk does (the field picked, the text typed, the search
// button) against the very statement it ran fetched raw through the
// Firebird client, rounds alternating; each search's times, ratio and plan
// printed, and at the end the growth of each from the first size to the last.
#include "bench/BancoBench.h"
#include "bench/FirebirdBruto.h"

#include "core/data/FbCliente.h"
#include "core/system/Mensagem.h"
#include "shell/cadastro/FrmCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A fresh office database in p_Pasta, the program folder pointing at it, with
// the city and the seat the grown rows name; false when it cannot be made.
inline bool AbreBancoPesquisa(const QString& p_Pasta, TConexaoFirebird& p_Con)
{
    const QString banco = p_Pasta + QStringLiteral("/BENCH.FDB");
    // 512 MB of pages: the grown tables' indexes stay in memory, as on an office's server.
    if (!AbreBancoBench(banco, p_Con, 65536))
        return false;
    ApontaProgramaParaBanco(p_Pasta, banco);
    p_Con.Executa(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', "
                                 "'MS', '5002704')"));
    p_Con.Executa(QStringLiteral("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, "
                                 "'SEDE', 'A') MATCHING (CODLOCALIDADE)"));
    return true;
}

// Every question answered yes, every notice taken, nothing shown.
class TSilencioso : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override { return p_Pedido.flags & MSG_PERGUNTA ? RESP_SIM : RESP_OK; }
    void CaixaSistema(const QString&, const QString&, int) override {}
};

// Firebird's plan of the statement, as SET PLAN prints it.
inline QString PlanoBench(TConexaoFirebird& p_Con, const QString& p_Sql)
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

// The value the row p_Chave = p_Valor holds in the column, as the clerk types it.
inline QString TextoDigitado(TConexaoFirebird& p_Con, const QString& p_From, const QString& p_Coluna,
                             const QString& p_Chave, int p_Valor)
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

inline double Mediana(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The search through p_Busca, and the statement it ran fetched raw; alternating.
// A search of over a second a side (one that reads a table whole) is timed
// over two rounds.
inline TMedida Mede(TConexaoFirebird& p_Con, const std::function<void()>& p_Busca,
                    const std::function<QString()>& p_Sql, const std::function<int()>& p_Linhas, int p_Rodadas = 5)
{
    std::vector<double> camada, bruto;
    TMedida m;
    for (int r = 0; r < p_Rodadas; ++r) {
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
        if (r >= 1 && camada.back() + bruto.back() > 2000)
            break;
    }
    m.camada = Mediana(camada);
    m.bruto = Mediana(bruto);
    m.linhas = p_Linhas();
    m.plano = PlanoBench(p_Con, p_Sql());
    return m;
}

// Per search (form and field), its measure at each size.
using TMedidasPesquisa = std::map<std::string, std::vector<TMedida>>;

// A statement run once, raw, for the record.
inline void MedeUmaVez(TConexaoFirebird& p_Con, const char* p_Nome, const QString& p_Sql)
{
    const std::string sql = p_Con.Codifica(p_Sql, QString(), true).toStdString();
    QElapsedTimer t;
    t.start();
    const int linhas = Bruto::LeLinhas(p_Con.Anexo(), sql);
    std::printf("%-40s %6d linhas  bruto %8.2f ms\n", p_Nome, linhas, double(t.nsecsElapsed()) / 1e6);
}

// One search, measured against the very statement it ran fetched raw, kept
// under p_Nome and printed with the text typed.
inline void MedeBusca(TConexaoFirebird& p_Con, const std::string& p_Nome, const QString& p_Texto,
                      const std::function<void()>& p_Busca, const std::function<QString()>& p_Sql,
                      const std::function<int()>& p_Linhas, TMedidasPesquisa& p_Medidas)
{
    const TMedida m = Mede(p_Con, p_Busca, p_Sql, p_Linhas);
    p_Medidas[p_Nome].push_back(m);
    std::printf("%-40s %-14s %6d linhas  form %8.2f ms  bruto %8.2f ms  razão %5.2f  %s\n", p_Nome.c_str(),
                p_Texto.left(14).toUtf8().constData(), m.linhas, m.camada, m.bruto, m.bruto > 0 ? m.camada / m.bruto : 0,
                m.plano.toUtf8().constData());
}

// A register form's search of p_Texto in the field chosen, as the clerk runs it.
inline void MedeBuscaCadastro(TConexaoFirebird& p_Con, TFrmCadastro& f, const std::string& p_Nome,
                              const QString& p_Texto, TMedidasPesquisa& p_Medidas)
{
    MedeBusca(
        p_Con, p_Nome, p_Texto,
        [&] {
            f.LbldEdtPesquisarPorCadastro->setText(p_Texto);
            f.SpdBtnLocalizar->click();
        },
        [&] { return f.CDSConsulta().TextoComando(); }, [&] { return f.CDSConsulta().QuantidadeRegistros(); },
        p_Medidas);
}

// Every field the form's search combo offers, searched for the value the
// row p_Chave = p_Valor holds there; a field that row leaves empty is skipped.
inline void MedeCamposOferecidos(TConexaoFirebird& p_Con, TFrmCadastro& f, const std::string& p_Nome,
                                 const QString& p_Chave, int p_Valor, TMedidasPesquisa& p_Medidas)
{
    for (int i = 0; i < f.CmbBxCampoPesquisa->count(); ++i) {
        f.CmbBxCampoPesquisa->setCurrentIndex(i);
        f.CmbBxCampoPesquisaChange(f.CmbBxCampoPesquisa);
        const QString campo = f.gv_CampoPesquisa;
        const QString texto = TextoDigitado(p_Con, f.gv_SQLConsulta_From, campo, p_Chave, p_Valor);
        if (texto.isEmpty())
            continue;
        MedeBuscaCadastro(p_Con, f, p_Nome + " / " + campo.toStdString(), texto, p_Medidas);
    }
}

// The growth of each search from the first size to the last, and whether it
// stays under p_MetaMs at the last.
inline void ImprimeCrescimento(const TMedidasPesquisa& p_Medidas, const std::vector<int>& p_Tamanhos, double p_MetaMs = 20.0)
{
    if (p_Tamanhos.size() < 2)
        return;
    std::printf("\n== crescimento de %d a %d (form; bruto)\n", p_Tamanhos.front(), p_Tamanhos.back());
    int acima = 0;
    for (const auto& [nome, m] : p_Medidas)
        if (m.size() == p_Tamanhos.size() && m.front().camada > 0 && m.front().bruto > 0) {
            const bool abaixo = m.back().camada < p_MetaMs;
            acima += abaixo ? 0 : 1;
            std::printf("%-40s %6.2fx  %6.2fx  (a %d: %.2f ms, bruto %.2f ms, %s)\n", nome.c_str(),
                        m.back().camada / m.front().camada, m.back().bruto / m.front().bruto, p_Tamanhos.back(),
                        m.back().camada, m.back().bruto, abaixo ? "abaixo da meta" : "ACIMA da meta");
        }
    std::printf("%d pesquisas acima de %.0f ms a %d\n", acima, p_MetaMs, p_Tamanhos.back());
}
