#pragma once
// A fresh database with the server and client modules, and the rows of the
// court's act table a test needs, written as the court publishes them.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/tabela/EspecialidadesServentia.h"
#include "core/state/Cartorio.h"
#include "core/widgets/JanelaModal.h"
#include "tests/support/BancoTeste.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class TTesteAtosComBanco : public TTesteComServidor {
protected:
    TTesteAtosComBanco()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        TDadosCartorioMemoria::Libera();
        TEspecialidadesServentia::Esquece();
        TCartorio::SeloDigitalAtivo = true;
        TCartorio::AliquotaISS = 2.0;
        DefineExibeModal([this](QDialog& p_Janela) { return Modal(p_Janela); });
    }
    void TearDown() override
    {
        DefineExibeModal(nullptr);
        TDadosCartorioMemoria::Libera();
        TEspecialidadesServentia::Esquece();
        TCartorio::SeloDigitalAtivo = false;
        TCartorio::AliquotaISS = 0.0;
        TTesteComServidor::TearDown();
    }

    // No test waits on a modal window: a release window answers m_Libera and
    // keeps its request lines; any other is cancelled.
    virtual int Modal(QDialog& p_Janela)
    {
        if (auto* liberacao = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
            m_Pedidos << liberacao->LinhasSolicitacao.join(QLatin1Char('|'));
            return m_Libera ? TFrmLiberarTransacao::RESULTADO_LIBERADA : int(QDialog::Rejected);
        }
        return QDialog::Rejected;
    }
    // The level asks a supervisor (the seeded levels of the acts let them go on).
    void PedeSupervisor(int p_Nivel) const
    {
        Sql(QStringLiteral("UPDATE UC_NIVELSEGURANCA SET PEDESENHA = 'S' WHERE CODNIVEL = %1").arg(p_Nivel));
    }
    QStringList m_Pedidos;
    bool m_Libera = true;

    void SeloClassificacao(int p_Id, const char* p_Letras, const char* p_Valor) const
    {
        Sql(QStringLiteral("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (%1, '%2', %3)")
                .arg(p_Id)
                .arg(QString::fromLatin1(p_Letras), QString::fromLatin1(p_Valor)));
    }
    // An active act; p_Classe 0 leaves it without a seal class.
    void Ato(int p_IdAto, int p_Codigo, const QString& p_Resumo, const char* p_Valor, int p_Classe = 0,
             const char* p_PossuiFaixa = "N") const
    {
        Sql(QStringLiteral("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, "
                           "UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (%1, %2, '%3', '%3', "
                           "'RECIBO %2', %4, 'S', '%5', 'A', 'DG', %6)")
                .arg(p_IdAto)
                .arg(p_Codigo)
                .arg(p_Resumo, QString::fromLatin1(p_Valor), QString::fromLatin1(p_PossuiFaixa),
                     p_Classe ? QString::number(p_Classe) : QStringLiteral("NULL")));
    }
    void Faixa(int p_IdAto, int p_IdFaixa, const char* p_Inicial, const char* p_Final, const char* p_Valor) const
    {
        Sql(QStringLiteral("INSERT INTO ATOS_FAIXA (ID_ATO, ID_FAIXA, INICIAL, FINAL, VALOR) VALUES (%1, %2, %3, %4, %5)")
                .arg(p_IdAto)
                .arg(p_IdFaixa)
                .arg(QString::fromLatin1(p_Inicial), QString::fromLatin1(p_Final), QString::fromLatin1(p_Valor)));
    }
};
