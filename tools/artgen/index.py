import os, re
from backgrounds import gate_spots, CAMP_PLACES, BOSS_SPOTS, AREA1_GATES
import os
B = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites")
D = {
"App/Icon.svg": "the app icon for a phone's home screen: the blue gem before glazed crystals on the cave's blue-violet, full bleed, the figure inside the middle 80% every mask keeps",
"Gems/BlueGem.svg": "blue gem, faceted hexagon",
"Gems/GreenGem.svg": "green gem, faceted triangle",
"Gems/RedGem.svg": "red gem, round cabochon",
"Gems/YellowGem.svg": "yellow gem, faceted diamond",
"Player/Hero.svg": "the hero, side view facing left, no equipment; soft shadow",
"Player/Weapon.svg": "default weapon (wooden stick) in the back hand; overlay on Hero, same origin and scale",
"Player/Shield.svg": "default shield (wooden board) on the front arm; overlay on Hero",
"Player/IronSword.svg": "iron sword in the back hand; overlay on Hero",
"Player/Buckler.svg": "small round steel buckler on the front arm; overlay on Hero",
"Icons/WeaponIcon.svg": "empty weapon slot: pale sword on a dark round plate",
"Icons/ShieldIcon.svg": "empty shield slot: pale shield on a dark round plate",
"Enemies/NormalSlime.svg": "green round slime",
"Enemies/BlueSlime.svg": "blue round slime with a water drop on its head",
"Enemies/RedSlime.svg": "red round slime with little horns, cross look",
"Enemies/WhiteSlime.svg": "white round slime with a crystal on its head",
"Enemies/SmallSlime.svg": "small yellow-green slime with a sprout (also the hatching figure of the slime cave)",
"Enemies/SquareSlime.svg": "violet boxy slime",
"Enemies/BigSquareSlime.svg": "big orange boxy slime with a gold crown (elite)",
"Enemies/AncientSlime.svg": "large indigo boss slime with glowing runes and a crystal crown",
"Enemies/CaveBat.svg": "purple bat with spread wings (flying, small shadow far below)",
"Enemies/BlackBat.svg": "black bat with red eyes, spread wings",
"Enemies/SlimeCave.svg": "rock mound with a dark mouth, oozing slime, eyes glowing inside",
"Nature/Bomb.svg": "black bomb with lit fuse (countdown number drawn by code on the body)",
"Nature/ColorBombBlue.svg": "blue colour bomb with a faint hexagon emblem",
"Nature/ColorBombGreen.svg": "green colour bomb with a faint triangle emblem",
"Nature/ColorBombRed.svg": "red colour bomb with a faint cabochon emblem",
"Nature/ColorBombYellow.svg": "yellow colour bomb with a faint diamond emblem",
"Nature/Barrel.svg": "wooden barrel with iron hoops",
"Nature/BarrelBroken.svg": "broken barrel: lower half, loose staves, flying splinters",
"Nature/Stone.svg": "grey-violet boulder",
"Nature/IronOre.svg": "dark rock with silver iron nuggets",
"Nature/Wall.svg": "stone brick wall block filling the cell (no shadow)",
"Nature/Hidden.svg": "hidden object: a chest half buried under rubble",
"Nature/Fountain.svg": "stone fountain with blue water",
"Nature/HealIcon.svg": "heal sign: white cross on a green disc (fountain, cabin)",
"Effects/BlastFlash.svg": "first stage of a blast: bright star flash",
"Effects/BlastRing.svg": "second stage of a blast: flame ring, scale it to the blast radius",
"Effects/BlastPuff.svg": "smoke puff with a spark, copied on every cell a blast clears",
"Effects/Droplet.svg": "droplet particle for wound bursts",
"Effects/Spark.svg": "four-point glint particle with soft glow",
"Effects/PowerBall.svg": "glowing ball of collected power",
"Effects/Smoke.svg": "soft round puff particle (dust, smoke)",
"Effects/Star.svg": "five-point star particle (stun, sparkles)",
"Battle/TargetMarker.svg": "gold ring marker with four inward arrows for the chain's last cell",
"Battle/AttackNumIcon.svg": "small sword shown beside the chain damage number",
"Battle/LinkLine.svg": "chain line texture, tiles along x, chevrons point to +x (the scroll direction)",
"Battle/Forbidden.svg": "no-link mark: red circle with a slash",
"Battle/StatusPlate.svg": "dark plate behind a hit point number",
"Battle/KillMark.svg": "red cross: this member will be killed",
"Battle/AttackMapCell.svg": "translucent red cell of an attack map",
"Battle/AttackMapIcon.svg": "claw slashes drawn on a threatened cell",
"Battle/WeakUp.svg": "weakness arrow pointing up",
"Battle/WeakDown.svg": "weakness arrow pointing down (or turn WeakUp 180 degrees)",
"Battle/WeaknessPanel.svg": "dark plate of the weakness hint, round slot for the arrow on the left, text space on the right",
"Battle/WoundBack.svg": "round wound-type back behind the hit points",
"Battle/WoundBackBlue.svg": "wound-type back, blue (0,186,255)",
"Battle/WoundBackGreen.svg": "wound-type back, green (19,210,60)",
"Battle/WoundBackRed.svg": "wound-type back, red (255,31,0)",
"Battle/WoundBackYellow.svg": "wound-type back, yellow (255,222,0)",
"Battle/WoundBackNone.svg": "wound-type back, grey (any kind)",
"Battle/BlockPopup.svg": "blue shield in a white burst, shown when a hit is blocked",
"Battle/CountdownBack.svg": "orange ring with a dark centre behind a bomb's countdown number",
"UI/HeartFull.svg": "red heart",
"UI/HeartEmpty.svg": "empty heart: dark fill, outline",
"UI/PowerBarBack.svg": "dark rounded trough of a bar",
"UI/PowerBarFill.svg": "bar fill / segment with a light top and darker bottom band",
"UI/PowerBarFrame.svg": "stone rim drawn over a bar (hollow inside)",
"UI/BossIcon.svg": "boss medallion: crowned boxy slime face on a gold-ringed disc",
"UI/Hourglass.svg": "hourglass icon for the round countdown bar",
"UI/Button.svg": "wooden button with parchment face (label drawn by code)",
"UI/ButtonGray.svg": "disabled button: grey stone frame and face",
"UI/ButtonRound.svg": "round wooden button back with parchment face, for icons",
"UI/IconSword.svg": "sword pointing to the upper right, centred for rotation (confirm button uses two)",
"UI/IconGear.svg": "settings gear",
"UI/IconBack.svg": "back arrow",
"UI/IconCamp.svg": "camp tent",
"UI/IconCave.svg": "cave entrance (back to the stage map)",
"UI/IconClose.svg": "close cross in dark wood colour",
"UI/IconBuild.svg": "hammer: the building can be built",
"UI/Check.svg": "green tick (enough material, made, worn)",
"UI/Cross.svg": "red cross (not enough material)",
"UI/RoundBack.svg": "round back behind the build icon",
"Camp/DialogMask.svg": "dark translucent square behind the camp dialogs (stretched to the screen)",
"UI/DarkPlate.svg": "dark stone plate behind small readouts on the cave (round counter, map hearts); stretchable",
"UI/Panel.svg": "parchment panel with a wooden border and gold studs",
"UI/PanelTall.svg": "the parchment panel at 900 x 1240 (the settings dialog)",
"UI/SliderTrack.svg": "slider groove cut into parchment, round ends, 560 x 48",
"UI/SliderFill.svg": "gold slider fill with square ends, stretched to the value",
"UI/SliderHandle.svg": "round wooden slider knob with a gold stud",
"UI/Mask.svg": "plain black square for masks (alpha set by code)",
"UI/RedPoint.svg": "red 'new' dot with a white rim",
"UI/RewardTile.svg": "dark violet tile back for a reward",
"UI/RewardBorderNormal.svg": "reward tile border, grey",
"UI/RewardBorderRare.svg": "reward tile border, blue, corner gems",
"UI/RewardBorderEpic.svg": "reward tile border, purple, corner gems, soft glow",
"UI/RewardBorderLegendary.svg": "reward tile border, orange, corner gems and top gem, soft glow",
"UI/CellBack.svg": "wooden list cell with parchment face",
"UI/Selected.svg": "gold glowing selection frame (hollow)",
"UI/SpeechBubble.svg": "parchment speech bubble, tail at the lower left pointing down",
"UI/SpeechBubblePlain.svg": "the same bubble without its tail, for a bubble standing far from what it speaks of",
"UI/FocusRing.svg": "gold ring with a soft glow and four glints, its middle clear; goes round what a tutorial bubble speaks of",
"UI/TapHint.svg": "small gold triangle: tap to go on",
"UI/PointingHand.svg": "pointing hand; the fingertip is at the centre of the canvas, the hand reaches to the lower right",
"UI/VsBanner.svg": "diagonal duel strip, warm left half, violet right half, speed lines",
"UI/VsSign.svg": "versus sign without letters: crossed swords and a lightning bolt on a starburst",
"UI/WinBanner.svg": "red ribbon banner with gold trim (title drawn by code)",
"UI/LoseBanner.svg": "grey torn ribbon banner",
"UI/Crown.svg": "gold crown of the result screen",
"UI/CrownGray.svg": "grey crown for the loss screen",
"UI/WingLeft.svg": "gold wing, root at the right side (sits left of the crown)",
"UI/WingRight.svg": "gold wing, mirror of WingLeft",
"UI/WingLeftGray.svg": "grey left wing for the loss screen",
"UI/WingRightGray.svg": "grey right wing for the loss screen",
"UI/ResultBorder.svg": "stone frame that unfolds on the loss screen (hollow)",
"Camp/Lot.svg": "empty building lot: dirt patch, stakes and rope, blank sign",
"Camp/Cabin.svg": "healing cabin: log house with a green cross sign",
"Camp/Blacksmith.svg": "blacksmith: stone forge with glowing opening and an anvil",
"Camp/Warehouse.svg": "warehouse: wooden barn with crates and a sack",
"Camp/LuckyHouse.svg": "lucky house: purple domed hut with a star",
"Camp/ClothShop.svg": "cloth shop: hut with a striped awning and cloth rolls",
"Camp/Blueprint.svg": "rolled blueprint tied with a red band",
"Camp/Smith.svg": "the blacksmith: bearded man with apron and hammer",
"Items/BlueGem.svg": "material: blue gem",
"Items/RedGem.svg": "material: red gem",
"Items/YellowGem.svg": "material: yellow gem",
"Items/GreenGem.svg": "material: green gem",
"Items/Wood.svg": "material: two logs",
"Items/Stone.svg": "material: cut stone block",
"Items/Mucus.svg": "material: jar of green slime",
"Items/Cloth.svg": "material: stack of rough cloth with a band",
"Items/Coin.svg": "material: lucky gold coin with a four-leaf clover",
"Items/IronStone.svg": "material: iron ore chunk",
"Items/Copper.svg": "material: copper ingot",
"Items/BrokenEmblem.svg": "material: cracked bronze emblem with a blue gem",
"Items/BatClaw.svg": "material: three bat claws",
"Items/IronSword.svg": "the iron sword on its own, centred: the blacksmith's cell and the weapon slot show it",
"Items/Buckler.svg": "the buckler on its own, centred: the blacksmith's cell and the shield slot show it",
"Items/BatWing.svg": "material: bat wing",
"Items/CabinBlueprint.svg": "blueprint: house with a cross",
"Items/BlacksmithBlueprint.svg": "blueprint: anvil",
"Items/LuckyHouseBlueprint.svg": "blueprint: house with a star",
"Items/ClothHouseBlueprint.svg": "blueprint: cloth bolt and needle",
"Items/IronSwordBlueprint.svg": "blueprint: sword",
"Items/MinerSwordBlueprint.svg": "blueprint: pick-headed blade",
"Items/BucklerBlueprint.svg": "blueprint: round shield",
"Map/GateLocked.svg": "locked stage gate: dim stone arch with bars",
"Map/GateOpen.svg": "open stage gate: stone arch with a blue glowing portal (number drawn by code in the portal)",
"Map/GateFinished.svg": "finished stage gate: stone arch with a golden portal and a star",
"Map/BossGate.svg": "boss gate: horned arch, red portal with eyes, gold crown",
"Map/GateArrow.svg": "gold arrow pointing down, bobs over an open gate",
"Map/Lock.svg": "gold padlock shown on a locked gate",
"Map/AreaBanner.svg": "dark glazed plaque between violet crystals; an area's name goes on it where its gates begin",
"Map/AreaSign.svg": "upright dark plate with a gold arrow pointing up at its top; the name of an area above the view goes under the arrow in two lines",
"Backgrounds/BattleCave.svg": "battle background: cave with crystals, side walls and two torches",
"Backgrounds/BattleCaveBorder.svg": "the same cave with a glowing frame for the power bar",
"Backgrounds/BoardBack.svg": "plain stone board plate with crystal corners (cells drawn by code)",
"Backgrounds/Logo.svg": "title screen: cave entrance with torches, crystals and a path; top part kept empty for the title",
"Backgrounds/MapFar.svg": "far layer of the stage map: dark cave depth, pillars, dim crystals",
"Backgrounds/MapNear.svg": "near layer of the stage map, area 1: side walls, winding path, 21 gate platforms; transparent elsewhere",
"Backgrounds/Map2Near.svg": "near layer of the stage map, area 2 (stands on top of MapNear): glazed walls, crystal pools, the path going on, 12 gate platforms, the cave roof",
"Backgrounds/Camp.svg": "camp ground at torch and fire light, five clearings for buildings",
}
WHITE = {"Effects/Droplet.svg", "Effects/Spark.svg", "Effects/PowerBall.svg", "Effects/Smoke.svg", "Effects/Star.svg",
         "Battle/LinkLine.svg", "Battle/WoundBack.svg", "UI/PowerBarFill.svg", "UI/RoundBack.svg"}
STRETCH = {"UI/PowerBarBack.svg", "UI/PowerBarFill.svg", "UI/PowerBarFrame.svg", "UI/Panel.svg", "UI/Mask.svg", "UI/Button.svg", "UI/ButtonGray.svg", "UI/ResultBorder.svg", "UI/SpeechBubble.svg", "UI/SliderFill.svg"}
files = sorted(os.path.relpath(os.path.join(r, f), B) for r, _, fs in os.walk(B) for f in fs if f.endswith(".svg"))
missing = [f for f in files if f not in D]; extra = [k for k in D if k not in files]
assert not missing and not extra, (missing, extra)
def size(f):
    t = open(os.path.join(B, f)).read(300)
    m = re.search(r'viewBox="0 0 (\d+) (\d+)"', t)
    return f"{m.group(1)}x{m.group(2)}"
L = []
L.append("# Sprites")
L.append("")
L.append("All pictures are hand-written SVG (rendered by SDL_image). Colours follow the art direction: outline #2a1f3d, flat fills with an upper-left highlight and a lower-right shade.")
L.append("")
L.append("Notes for the code:")
L.append("")
L.append("- Board objects (gems, hero, monsters, lifeless objects) use a 128 x 128 canvas; the figure stands centred, its feet or base near y 110 to 114, with a soft shadow ellipse on the ground (bats fly: shadow far below the body). Anchor them at the canvas centre.")
L.append("- Hero and equipment: Player/Hero, the weapon picture (Weapon, IronSword) and the shield picture (Shield, Buckler) share the same 128 canvas and origin; draw the weapon and the shield above the hero at the same position and scale. The weapon sits in the back hand, the shield on the front arm. The hero faces left; flip the whole group on x to face right.")
L.append("- White for tinting: Effects/Droplet, Spark, PowerBall, Smoke, Star; Battle/LinkLine; Battle/WoundBack; UI/PowerBarFill; UI/RoundBack. Multiply by the wanted colour. The coloured WoundBack{Blue,Green,Red,Yellow,None} are ready-made alternatives in the wound-type colours.")
L.append("- Stretchable (plain enough to be scaled in one direction): the power bar set (Back, Fill, Frame, 400 x 40), UI/Panel, UI/Button, UI/ButtonGray, UI/ResultBorder, UI/SpeechBubble, UI/Mask, UI/SliderFill. Frame's opening is x 10 to 390, y 10 to 30 of the 400 x 40 canvas: draw Back, then Fill sized to the opening, then Frame over both. The same set serves the boss hit point bar (tint Fill red, trailing back bar tinted pale) and the round countdown bar (with UI/Hourglass).")
L.append("- Battle/LinkLine tiles along x; its chevrons point to +x (from the start of the chain towards its end when the texture runs along the line).")
L.append("- Backgrounds/BattleCaveBorder: the frame for the power bar is centred at (540, 310) of the 1080 x 1920 picture, opening 840 x 64 (x 120 to 960, y 278 to 342); the power bar goes there. Backgrounds/BoardBack is the plate under the 9 x 9 cells (inner area 44 to 1036 on both axes).")
L.append("- Backgrounds/Logo keeps y 0 to about 760 free of strong detail for the title text.")
L.append("- UI/PointingHand: the fingertip is at the canvas centre, so placing the picture's centre on an object points at it.")
L.append("- UI/IconSword is centred for rotation about the canvas centre (the confirm button rotates two copies).")
L.append("- Map gates are 160 x 160; the stage number goes in the middle of the portal (about (80, 95)). Map/Lock goes over a locked gate; Map/GateArrow bobs above an open gate.")
spots = "; ".join(f"{i + 1}: ({x}, {y})" + (" boss" if i in BOSS_SPOTS else "") for i, (x, y) in enumerate(gate_spots()[:AREA1_GATES]))
L.append(f"- Gate platforms on Backgrounds/MapNear (1080 x 3840, stage 1-1 at the bottom), gate picture centres in picture pixels: {spots}. The path leaves the top at x 806. The far layer Backgrounds/MapFar has the same size.")
import map2
spots2 = "; ".join(f"2-{i + 1}: ({x}, {y})" + (" boss" if i in map2.BOSS else "") for i, (x, y) in enumerate(map2.gate_spots()))
L.append(f"- Backgrounds/Map2Near (1080 x 3840) stands directly on top of MapNear; its path enters at the bottom at x 806. Gate picture centres in its picture pixels: {spots2}.")
camp = "; ".join(f"{k} ({x}, {y})" for k, (x, y) in CAMP_PLACES.items())
L.append(f"- Backgrounds/Camp: clearings for the building places, building picture centres: {camp}; campfire at (540, 1040). The strip below y 1660 is dark rock for the blueprint list and the exit button; hearts fit at the top left.")
L.append("- No picture contains text or digits; all numbers and Chinese text are drawn by the game.")
L.append("")
L.append("| Path | Size | Shows | Tint |")
L.append("|---|---|---|---|")
for f in files:
    tint = "white, tint by code" if f in WHITE else "coloured"
    if f in STRETCH: tint += ", stretchable"
    L.append(f"| {f} | {size(f)} | {D[f]} | {tint} |")
open(os.path.join(B, "INDEX.md"), "w").write("\n".join(L) + "\n")
print(len(files))
