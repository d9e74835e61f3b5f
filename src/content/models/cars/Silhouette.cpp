/*
 * Holds the measurements of the five body families and picks one by level. HalfHull and HalfCabin
 * build their surfaces from these curves and plans, and StickerSheet places its artwork by them,
 * so a changed number moves the body and its stickers together. The wheels do not follow, because
 * the axle positions are shared constants.
 */
#include "content/models/cars/Silhouette.h"

namespace content {

const Silhouette& SilhouetteOf(int level) {
    // Entries stand in level order, five levels to each. The table is static, so the returned
    // reference stays valid and StickerSheet can hold on to it. Curve points run from tail to nose
    // and should span what the hull samples, which ends 0.04 short of either tip: the first body's
    // nose at 2.12 is sampled at 2.08, within its last point at 2.1.
    static const Silhouette silhouettes[] = {
        {
            .style = BodyStyle::Hatchback,
            .tail = -2.06f,
            .nose = 2.12f,
            .noseWidth = 0.82f,
            .halfWidth = {{-2.1f, 0.96f}, {-1.3f, 1.0f}, {0, 0.97f}, {1.3f, 1.0f}, {2.1f, 0.95f}},
            .deck = {{-2.1f, 1.1f}, {0.8f, 1.14f}, {1.5f, 1.1f}, {2.1f, 0.97f}},
            .shoulder = {{-2.1f, 1.08f}, {-1.3f, 1.11f}, {0, 1.08f}, {1.3f, 1.1f}, {2.1f, 0.96f}},
            .cabinBase = {1.08f, -1.98f, 0.87f},
            .cabinTop = {0.42f, -1.62f, 0.74f},
            .roof = 1.7f,
        },
        {
            .style = BodyStyle::Coupe,
            .tail = -2.16f,
            .nose = 2.22f,
            .noseWidth = 0.76f,
            .halfWidth = {{-2.2f, 0.96f}, {-1.3f, 1.03f}, {0, 0.95f}, {1.3f, 1.0f}, {2.2f, 0.93f}},
            .deck = {{-2.2f, 0.98f}, {-1.4f, 1.08f}, {0.7f, 1.04f}, {1.4f, 0.96f}, {2.2f, 0.76f}},
            .shoulder = {{-2.2f, 0.96f}, {-1.3f, 1.1f}, {0, 1.0f}, {1.3f, 1.09f}, {2.2f, 0.86f}},
            .cabinBase = {0.92f, -1.8f, 0.82f},
            .cabinTop = {0.2f, -0.85f, 0.64f},
            .roof = 1.56f,
        },
        {
            .style = BodyStyle::Muscle,
            .tail = -2.2f,
            .nose = 2.24f,
            .noseWidth = 0.92f,
            .halfWidth = {{-2.2f, 1.0f}, {-1.3f, 1.04f}, {0, 0.98f}, {1.3f, 1.01f}, {2.2f, 1.0f}},
            .deck = {{-2.2f, 1.13f}, {0.4f, 1.14f}, {1.5f, 1.13f}, {2.2f, 1.04f}},
            .shoulder = {{-2.2f, 1.12f}, {-1.3f, 1.15f}, {0, 1.06f}, {1.3f, 1.09f}, {2.2f, 1.0f}},
            .cabinBase = {0.56f, -1.6f, 0.85f},
            .cabinTop = {0.1f, -1.0f, 0.7f},
            .roof = 1.58f,
        },
        {
            .style = BodyStyle::Supercar,
            .tail = -2.18f,
            .nose = 2.3f,
            .noseWidth = 0.8f,
            .halfWidth = {{-2.2f, 1.02f}, {-1.3f, 1.06f}, {0, 0.95f}, {1.3f, 1.02f}, {2.3f, 0.96f}},
            .deck = {{-2.2f, 1.02f}, {-1.2f, 1.06f}, {0.6f, 0.95f}, {1.4f, 0.86f}, {2.3f, 0.58f}},
            .shoulder = {{-2.2f, 1.04f}, {-1.3f, 1.11f}, {0, 0.93f}, {1.25f, 1.06f}, {2.3f, 0.66f}},
            .cabinBase = {1.3f, -1.75f, 0.78f},
            .cabinTop = {0.32f, -0.62f, 0.57f},
            .roof = 1.42f,
        },
        {
            .style = BodyStyle::Prototype,
            .tail = -2.22f,
            .nose = 2.32f,
            .noseWidth = 0.9f,
            .halfWidth = {{-2.2f, 1.06f}, {-1.3f, 1.07f}, {0, 0.93f}, {1.3f, 1.05f}, {2.3f, 1.02f}},
            .deck = {{-2.2f, 0.86f}, {-1.2f, 0.92f}, {0.3f, 0.86f}, {1.3f, 0.76f}, {2.3f, 0.5f}},
            .shoulder = {{-2.2f, 1.02f}, {-1.3f, 1.1f}, {0, 0.8f}, {1.3f, 1.08f}, {1.9f, 0.92f}, {2.3f, 0.62f}},
            .cabinBase = {1.35f, -1.7f, 0.62f},
            .cabinTop = {0.5f, -0.5f, 0.42f},
            .roof = 1.38f,
        },
    };
    // Integer division groups the levels: 1 to 5 give 0, 6 to 10 give 1, and 21 to 25 give 4. A
    // level of 26 would give 5, one past the last entry, so more levels need another silhouette.
    return At(silhouettes, (level - 1) / kTrimsPerSilhouette);
}

}  // namespace content
