#pragma once
// What the benchmarks that run the program's forms share: every action
// allowed, and the sizes of the record tables they measure at.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/empresa/InfoEmpresa.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QDate>
#include <QDialog>

#include <QString>
#include <QWidget>

#include <vector>

// The program's state as a clerk's session at the seat has it, its messages
// answered by p_Mensagens and no modal window ever waited on, the server and
// client modules on the database the program folder points at; undone when
// it goes.
class TProgramaBench {
public:
    explicit TProgramaBench(IApresentadorMensagem& p_Mensagens)
        : m_Servidor(false)
    {
        TInfoConexao::LogAtivo = QStringLiteral("N");
        TInfoConexao::NomeComputador = QStringLiteral("BENCH");
        TUsuarioLogado::UCIdUser = 7;
        TUsuarioLogado::NomeLogin = QStringLiteral("bench");
        TCartorio::CodLocalidade = 1;
        TInfoEmpresa::CodServentia = QStringLiteral("012345");
        DataServidor::Define(TDateTime::DeData(QDate(2026, 12, 17)));
        DefineApresentadorMensagem(&p_Mensagens);
        DefineExibeModal([](QDialog&) { return int(QDialog::Rejected); });
        DefineFonteDireitos(&m_Direitos);
        InstalaAuditoriaCadastro();
        DefineDMServer(&m_Servidor);
        DefineDMClient(&m_Cliente);
    }
    ~TProgramaBench()
    {
        DefineDMClient(nullptr);
        DefineDMServer(nullptr);
        TDadosCartorioMemoria::Libera();
        DefineFonteDireitos(nullptr);
        DefineExibeModal(nullptr);
        DefineApresentadorMensagem(nullptr);
    }
    TProgramaBench(const TProgramaBench&) = delete;
    TProgramaBench& operator=(const TProgramaBench&) = delete;

private:
    TTodosOsDireitos m_Direitos;
    TDMServer m_Servidor;
    TDMClient m_Cliente;
};

// 1,000, 100,000 and 1,000,000 entries, or the sizes CARTORIO_BENCH_TAMANHOS lists ("1000,100000").
inline std::vector<int> TamanhosBench()
{
    if (!qEnvironmentVariableIsSet("CARTORIO_BENCH_TAMANHOS"))
        return {1000, 100000, 1000000};
    std::vector<int> tamanhos;
    for (const QString& t : qEnvironmentVariable("CARTORIO_BENCH_TAMANHOS").split(QLatin1Char(',')))
        tamanhos.push_back(t.toInt());
    return tamanhos;
}
