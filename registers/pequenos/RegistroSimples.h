#pragma once
// What the small look-up registers (maternity units, ethnic groups,
// indigenous posts, nationalities, newspapers, funeral homes, cemeteries,
// judges) share: one integer key from its generator, text columns trimmed on
// save, and the two column lists taken from the mapping, every empty
// nullable column written as NULL and every empty required one refused.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TRegistroSimples : public TModel {
public:
    // The search pieces of the register's form.
    struct TConsulta {
        const char* select;
        const char* from;
        const char* whereFiltro;
        const char* order;
        const char* filtroAtivo = "";
        const char* filtroInativo = "";
    };

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // The key property's value.
    int Chave() const;
    void DefineChave(int p_Chave);

protected:
    virtual TConsulta Consulta() const = 0;
    // The member's own rule, after trimming and before the lists; false
    // (after its message) stops the save.
    virtual bool RegraPropria() { return true; }

    // A new object of the class, with the row of that key when p_Codigo is digits.
    template <class C>
    static std::unique_ptr<C> Carrega(const QString& p_Codigo, const QString& p_Status, const QString& p_Lista)
    {
        auto objeto = std::make_unique<C>();
        if (CodigoValido(p_Codigo))
            Consultar(*objeto, p_Codigo, p_Status, p_Lista);
        return objeto;
    }
    // A new object with the provisional key (the generator is not advanced).
    template <class C>
    static std::unique_ptr<C> Novo()
    {
        auto objeto = std::make_unique<C>();
        objeto->DefineChave(int(RetornaGenerator(*objeto, 0) + 1));
        return objeto;
    }

private:
    static bool CodigoValido(const QString& p_Codigo);
};
