#pragma once
// A fresh database with the program's server and client modules, and the
// one save road of the register forms: the object's statements, then the
// script in one transaction.
#include "core/data/FbCliente.h"
#include "core/data/Model.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "tests/users/ImprimeTexto.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QList>

// The logged user may use every action of a register form.
class TTesteRegistros : public TTesteComServidor {
protected:
    TTesteRegistros()
        : TTesteComServidor(true)
    {
    }

    void SetUp() override
    {
        TTesteComServidor::SetUp();
        DefineFonteDireitos(&m_Direitos);
    }
    void TearDown() override
    {
        DefineFonteDireitos(nullptr);
        TTesteComServidor::TearDown();
    }

    // Inserts (or, with p_Copia, updates) the object and runs the script.
    static bool Grava(TModel& p_Objeto, const TModel* p_Copia = nullptr, bool p_Alteracao = false)
    {
        TModel::InicializaScript();
        const bool montou = p_Alteracao ? TModel::Atualizar(p_Objeto, p_Copia) : TModel::Inserir(p_Objeto);
        if (!montou) {
            TModel::InicializaScript();
            return false;
        }
        return TModel::GravaScriptNoBanco();
    }
    // The columns of a select's first row joined by "|"; NULL as "<nulo>".
    QString Linha(const QString& p_Sql) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, p_Sql);
        cmd.Abre();
        QStringList valores;
        if (cmd.Proximo())
            for (int i = 0; i < cmd.NumeroColunas(); ++i)
                valores << (cmd.Nulo(i) ? QStringLiteral("<nulo>") : cmd.Valor(i).toString());
        cmd.Fecha();
        return valores.join('|');
    }
    // The numbers of the messages shown so far.
    QList<int> Numeros() const
    {
        QList<int> n;
        for (const auto& m : Gravador().mensagens)
            n << m.numero;
        return n;
    }

private:
    TTodosOsDireitos m_Direitos;
};
