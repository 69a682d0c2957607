#pragma once
// A fresh database with the program's server and client modules, and the
// one save road of the register forms: the object's statements, then the
// script in one transaction.
#include "core/data/Model.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QList>

class TTesteRegistros : public TTesteComServidor {
protected:
    TTesteRegistros()
        : TTesteComServidor(true)
    {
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
    // The numbers of the messages shown so far.
    QList<int> Numeros() const
    {
        QList<int> n;
        for (const auto& m : Gravador().mensagens)
            n << m.numero;
        return n;
    }
};
