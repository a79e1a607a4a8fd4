/*
 * Builds the meshes of a vehicle and works out where its seats and the shared fittings go.
 * BuildVehicle makes one Coachwork, which turns the type's styling and the size into a few
 * lengths; bodies, seats and placements all derive from those, so they stay in step. Outlines lie
 * flat as (x, z) with heights along y, and SetFrame turns that plane for flanks, lamps and signs.
 * BuildVehicleFittings makes the meshes that do not depend on a type, which the placements then
 * move and scale.
 */
#include "puzzle/models/vehicle_models.h"

#include <algorithm>
#include <array>

#include "engine/draw/mesh_builder.h"
#include "puzzle/models/model_style.h"

namespace boltyard {
namespace {

constexpr Finish kBodywork{kWhite, 1};
constexpr Finish kDeck = Unlit(Rgb(0xA89EA8), 1);
constexpr Finish kTrim{kWhite};
constexpr Finish kGlass{Rgb(0x3F64AE)};
constexpr Finish kTyre = Unlit(Rgb(0x20264A));

constexpr float kSillHeight = 0.24f;
constexpr float kDeckHeight = 1;
/// Low, because the cab stands between the camera and the screws when the vehicle faces down the screen.
constexpr float kCabHeight = 1.32f;
constexpr float kWheelRadius = 0.38f;
/// The body is this much smaller all round than the footprint, which its dark outline and wheels fill.
constexpr float kInkWidth = 0.075f;
// Spaces the seats both across and along, so the deck is two pitches wide and one pitch long for
// each row.
constexpr float kSeatPitch = 0.76f;
/// The shadow mesh is made for a vehicle this long, and stretched for the others.
constexpr float kShadowLength = 4;

/// What tells the four types apart, besides their length.
struct Styling {
    // Corner radii of the hull. Deck and cab take fractions of them: a nose radius of 0.6 gives
    // the cab's foot 0.36 and its roof 0.216.
    float RearRadius, NoseRadius;
    /// From the nose to the foot of the windscreen, and how far the windscreen leans back.
    float Bonnet, Rake;
    /// From the tail to the seats.
    float Boot;
};

/// In the order of `VehicleType`.
constexpr std::array kStylings{
    Styling{.RearRadius = 0.24f, .NoseRadius = 0.26f, .Bonnet = 0.08f, .Rake = 0.32f, .Boot = 0.18f},
    Styling{.RearRadius = 0.58f, .NoseRadius = 0.66f, .Bonnet = 0.16f, .Rake = 0.34f, .Boot = 0.17f},
    Styling{.RearRadius = 0.22f, .NoseRadius = 0.6f, .Bonnet = 0.36f, .Rake = 0.34f, .Boot = 0.13f},
    Styling{.RearRadius = 0.12f, .NoseRadius = 0.34f, .Bonnet = 0.1f, .Rake = 0.3f, .Boot = 0.15f},
};

/// An inside-out shell a little larger than the hull: only its far wall and floor show, as a dark outline.
void AddInk(MeshBuilder& mesh, const Outline& hull, float height) {
    // The hull was inset by the same width, so the grown shell fills the footprint again.
    Outline shell = Grown(hull, kInkWidth);
    mesh.Polygon(shell, kSillHeight - 0.04f, Unlit(kModelInk));
    // The floor has to face up, so it is laid before the reversal, which turns only the walls
    // inwards.
    std::ranges::reverse(shell);
    mesh.Loft({{shell, kSillHeight - 0.04f}, {shell, height}}, Unlit(kModelInk));
}

// Measures in the vehicle's own frame, with the nose at z = _nose and the tail at -_nose. The deck
// is laid out from the tail and the cab gets the length left in front of it, so a size with more
// rows must also be long enough to leave room for Bonnet and Rake.
class Coachwork {
public:
    // Seats go in pairs, so (capacity + 1) / 2 rounds up to whole rows: 5 seats need 3 rows, which
    // puts the deck's front 3 * 0.76 = 2.28 ahead of the boot. The type is the index into
    // kStylings, so a new type needs an entry there.
    Coachwork(VehicleType type, const VehicleSize& size)
        : _type(type),
          _style(kStylings[static_cast<int>(type)]),
          _side(size.width / 2 - kInkWidth),
          _nose(size.length / 2 - kInkWidth),
          _capacity(size.capacity),
          _deckFront(-_nose + _style.Boot + kSeatPitch * ((size.capacity + 1) / 2)) {}

    std::vector<Vec3> Seats() const {
        std::vector<Vec3> seats;
        // The remainder picks the side and the integer division the row. Seats 0 and 1 sit at x =
        // -0.38 and 0.38, both 0.38 behind the deck's front; seat 2 starts the next row, 0.76
        // further back.
        for (int i = 0; i < _capacity; ++i) {
            seats.push_back({(i % 2 - 0.5f) * kSeatPitch, kDeckHeight + 3 * kLayerGap,
                             _deckFront - (i / 2 + 0.5f) * kSeatPitch});
        }
        return seats;
    }

    // The rectangle's y is the vehicle's z.
    Rect Deck() const { return {{-kSeatPitch, -_nose + _style.Boot}, {kSeatPitch, _deckFront}}; }
    // The truck's bed runs 0.12 past the deck, so 0.3 leaves a gap of 0.18 before its cab.
    float CabRear() const { return _deckFront + (_type == VehicleType::Truck ? 0.3f : 0.04f); }

    MeshRef Body() const {
        MeshBuilder mesh;
        AddCab(mesh);
        // One layer above the hull's top, which has the same height and would otherwise flicker
        // through the deck.
        mesh.Polygon(RoundedOutline(Deck(), _style.RearRadius * 0.55f, 0.1f, 1), kDeckHeight + kLayerGap,
                     kDeck);
        if (_type == VehicleType::Truck) {
            AddTruckHull(mesh);
        } else {
            AddHull(mesh, Hull());
        }
        OnBothSides(mesh, [&] {
            AddWheels(mesh);
            AddSideTrim(mesh);
        });
        AddLamps(mesh);
        // The truck's bed keeps its full width up to the deck height of 1, so the outline rises to
        // 1.05. The other hulls draw in by 0.08 at the top, and theirs stops at 0.96.
        AddInk(mesh, Hull(), kDeckHeight + (_type == VehicleType::Truck ? 0.05f : -0.04f));
        return mesh.Build();
    }

    /// A vehicle under a cover, which hides even which end is its front.
    MeshRef ClosedBody() const {
        const Color grey = VehicleTint(VehicleColor::Closed);
        // One radius serves all corners and no lamps are added, so the cover's two ends have the
        // same shape. It tops out at 1.28, below the cab roof's 1.32, so the model's Height holds
        // for either body.
        const Outline hull = RoundedOutline({{-_side, -_nose}, {_side, _nose}}, 0.5f, 2),
                      top = Grown(hull, -0.28f);
        MeshBuilder mesh;
        mesh.Loft({{hull, kSillHeight, -5}, {hull, 0.95f, 20}, {top, kCabHeight - 0.04f, 80}}, {grey});
        mesh.Polygon(top, kCabHeight - 0.04f, {grey});
        OnBothSides(mesh, [&] { AddWheels(mesh); });
        AddInk(mesh, hull, 1.08f);
        return mesh.Build();
    }

private:
    Outline Hull() const {
        return RoundedOutline({{-_side, -_nose}, {_side, _nose}}, _style.RearRadius, _style.NoseRadius,
                              _type == VehicleType::Car ? 3 : 2);
    }

    static void AddHull(MeshBuilder& mesh, const Outline& hull) {
        const Outline top = Grown(hull, -0.08f);
        mesh.Loft({{hull, kSillHeight, -5}, {hull, kDeckHeight - 0.14f, 30}, {top, kDeckHeight, 75}},
                  kBodywork);
        mesh.Polygon(top, kDeckHeight, kBodywork);
    }

    /// A square bed with a white rim, and a gap between it and the cab.
    void AddTruckHull(MeshBuilder& mesh) const {
        const Outline bed = RectOutline({{-_side, -_nose}, {_side, _deckFront + 0.12f}});
        // The deck covers the middle of this polygon; what stays uncovered is the rim.
        mesh.Polygon(bed, kDeckHeight, kTrim);
        mesh.Loft({{bed, kSillHeight, -5}, {bed, kDeckHeight, 30}}, kBodywork);

        const Outline cab =
            RoundedOutline({{-_side, CabRear()}, {_side, _nose}}, 0.14f, _style.NoseRadius, 1);
        AddHull(mesh, cab);
    }

    void AddCab(MeshBuilder& mesh) const {
        const float side = _side - 0.1f, front = _nose - _style.Bonnet, radius = _style.NoseRadius * 0.6f;
        const Outline foot = RoundedOutline({{-side, CabRear()}, {side, front}}, 0.1f, radius, 1);
        // Foot and roof share CabRear, which keeps the rear glass upright, while Rake pulls the
        // roof's front back. With a Bonnet of 0.1 and a Rake of 0.3, the foot ends 0.1 behind the
        // nose and the roof 0.4.
        const Outline roof = RoundedOutline({{0.07f - side, CabRear()}, {side - 0.07f, front - _style.Rake}},
                                            0.1f, radius * 0.6f, 1);
        mesh.Polygon(roof, kCabHeight, kBodywork, 20);
        mesh.Loft({{foot, kDeckHeight, 20}, {roof, kCabHeight, 80}}, kGlass);
    }

    /// Calls `add` for each flank, in a frame where outlines give (z, y) and heights count out from the body.
    void OnBothSides(MeshBuilder& mesh, const auto& add) const {
        for (float sign : {-1.f, 1.f}) {
            // An outline's x becomes z, its y stays up, and height counts along sign * x from the
            // flank: (1, 0.5) at height 0.075 lands at (_side + 0.075, 0.5, 1) for sign 1. The
            // other flank is a mirror image, not a turn, so that positive z still means the front
            // there.
            mesh.SetFrame({{0, 0, 1, 0}, {sign, 0, 0, 0}, {0, 1, 0, 0}, {sign * _side, 0, 0, 1}});
            add();
        }
        // What is added next, such as the ink, expects the vehicle's own frame again.
        mesh.SetFrame();
    }

    void AddWheels(MeshBuilder& mesh) const {
        const float axle = _nose - (_type == VehicleType::Bus ? 1.1f : 0.78f);
        std::vector axles{axle, -axle};
        // The third axle stands 2.1 * 0.38 = 0.798 ahead of the rear one. Two wheels side by side
        // take 0.76, so their tyres just clear each other.
        if (_type == VehicleType::Truck) axles.push_back(2.1f * kWheelRadius - axle);
        for (float z : axles) {
            // The centre is one radius up, which stands the wheel on the ground. The ink width
            // brings it out level with the shell, or the outline would cover it.
            mesh.Polygon(CircleOutline(kWheelRadius, 7, {z, kWheelRadius}), kInkWidth - kLayerGap, kTyre);
            mesh.Polygon(CircleOutline(0.18f, 4, {z, kWheelRadius}), kInkWidth, Unlit(Rgb(0xD5DAF0)));
        }
    }

    void AddSideTrim(MeshBuilder& mesh) const {
        const auto addPanel = [&](float from, float to, float bottom, const Finish& finish) {
            // The panels end at 0.85 because the hull starts to draw in at 0.86, and a flat panel
            // would stand off it there.
            mesh.Polygon(RectOutline({{from, bottom}, {to, 0.85f}}), kLayerGap, finish);
        };
        if (_type == VehicleType::Bus) {
            // Windows are 0.85 long with gaps of 0.2. One starts wherever z is still short of the
            // deck's front, so the last may reach past it.
            for (float z = -_nose + 0.35f; z < _deckFront; z += 1.05f)
                addPanel(z, z + 0.85f, 0.55f, Unlit(Rgb(0xC4EEFF)));
        } else if (_type == VehicleType::Minivan) {
            // The stripe keeps to the straight part of the flank, between the rounded corners.
            addPanel(-_nose + _style.RearRadius, _nose - _style.NoseRadius, 0.68f, Unlit(kWhite));
        }
    }

    void AddLamps(MeshBuilder& mesh) const {
        for (float sign : {-1.f, 1.f}) {
            const bool isFront = sign > 0;
            // Keeps the lamps off the rounding but for its first bit: with a radius of 0.6 the
            // curve starts 0.6 in from the side, and the lamp ends 0.51 in.
            const float outer = _side - (isFront ? _style.NoseRadius : _style.RearRadius) * 0.85f;
            mesh.SetFrame({{1, 0, 0, 0}, {0, 0, sign, 0}, {0, 1, 0, 0}, {0, 0, sign * _nose, 1}});
            for (float x : {-outer, outer - 0.28f}) {
                mesh.Polygon(RectOutline({{x, 0.5f}, {x + 0.28f, 0.76f}}), kLayerGap,
                             Unlit(isFront ? Rgb(0xFFF8D0) : Rgb(0xA3122A)));
            }
        }
        mesh.SetFrame();
    }

    VehicleType _type;
    Styling _style;
    float _side, _nose;
    int _capacity;
    // Computed from _style and _nose, so it must stay declared after them: members are initialised
    // in the order of declaration.
    float _deckFront;
};

/// White with a dark outline.
void AddSign(MeshBuilder& mesh, const Outline& outline, float inkWidth) {
    // The white lies a layer above its grown copy, so just the margin of the dark one shows.
    mesh.Polygon(outline, kLayerGap, Unlit(kWhite));
    mesh.Polygon(Grown(outline, inkWidth), 0, Unlit(kModelInk));
}

MeshRef BuildArrow() {
    MeshBuilder mesh;
    AddSign(mesh,
            {{-0.21f, 0.08f},
             {0.21f, 0.08f},
             {0.21f, 0.42f},
             {0.56f, 0.42f},
             {0, 1.05f},
             {-0.56f, 0.42f},
             {-0.21f, 0.42f}},
            0.085f);
    return mesh.Build();
}

MeshRef BuildQuestionMark() {
    const Outline hook{{-0.15f, -0.2f}, {0.15f, -0.2f}, {0.17f, -0.05f}, {0.42f, 0.14f}, {0.5f, 0.38f},
                       {0.4f, 0.64f},   {0.16f, 0.78f}, {-0.16f, 0.78f}, {-0.4f, 0.64f}, {-0.5f, 0.36f},
                       {-0.2f, 0.32f},  {-0.1f, 0.49f}, {0.1f, 0.49f},   {0.17f, 0.33f}, {-0.14f, 0.06f}};
    MeshBuilder mesh;
    // Pushed towards the camera, so that its lower half clears the cover.
    mesh.SetFrame(Placement(FlatToCamera() * kUp * 1.1f, FlatToCamera()));
    AddSign(mesh, hook, 0.1f);
    // Hook and dot are 0.15 apart, so their 0.1 margins overlap and join. Both whites lie above
    // both margins, so neither is cut into.
    AddSign(mesh, CircleOutline(0.19f, 6, {0, -0.54f}), 0.1f);
    return mesh.Build();
}

/// One unit long.
MeshRef BuildRoofRails() {
    MeshBuilder mesh;
    // The rails run just outside the deck's edges at 0.76. Placements stretch only z, so their
    // thickness stays the same on every vehicle.
    for (float x : {-0.88f, 0.76f}) mesh.Box({x, -0.1f, -0.5f}, {x + 0.12f, 0.14f, 0.5f}, kTrim);
    return mesh.Build();
}

MeshRef BuildShadow() {
    MeshBuilder mesh;
    // Drawn for a footprint 2 wide and 4 long; the placement divides by those, so a length of 6
    // stretches it by 1.5.
    mesh.SoftBlob(RoundedOutline(Rect::Around({0, 0}, {1.9f, kShadowLength - 0.1f}), 0.35f, 1), 0.36f, 0,
                  kModelShadow);
    return mesh.BuildTranslucent();
}

}  // namespace

VehicleModel BuildVehicle(VehicleType type, const VehicleSize& size) {
    const Coachwork coachwork(type, size);
    const Rect deck = coachwork.Deck();
    const float arrowScale = type == VehicleType::Bus ? 1.15f : 1;
    // The rails are 0.3 shorter than the deck and centred 0.1 forward, which leaves 0.25 free at
    // the rear and 0.05 at the front.
    return {.Body = coachwork.Body(),
            .ClosedBody = coachwork.ClosedBody(),
            .Seats = coachwork.Seats(),
            .Roof = {{0, kDeckHeight, deck.Center().y + 0.1f}, {1, 1, deck.Size().y - 0.3f}},
            .Arrow = {{0, kCabHeight + kLayerGap, coachwork.CabRear()}, Vec3(arrowScale)},
            .QuestionMark = {{0, kDeckHeight, 0}},
            .Shadow = {{0, 4 * kLayerGap, 0}, {size.width / 2, 1, size.length / kShadowLength}},
            .Height = kCabHeight};
}

// The order must match the fields of VehicleFittings: all four have one type, so a swap would
// still compile.
VehicleFittings BuildVehicleFittings() {
    return {BuildRoofRails(), BuildArrow(), BuildQuestionMark(), BuildShadow()};
}

}  // namespace boltyard
