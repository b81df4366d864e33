#pragma once
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"

// The lifeless objects' shared behaviour. For now only the immortal flag the
// chain rules test; hit points, status and the no-link mark come with the
// lifeless objects.
class NatureBase : public ObjectBase, public ILife {
public:
    bool immortal = false;

    bool Immortal() const { return immortal; }

    void Fields(eng::FieldIO& io) override {
        ObjectBase::Fields(io);
        io("immortal", immortal);
    }

protected:
    NatureBase() = default;
};
