== prologue_1 kind=prologue chara=1001 number=1 title=慢郵局 preview=為了關掉外婆的郵局，妳回到了汐燈鎮。
@bgm daily
@title 序章一 慢郵局
@bg harbour_day
@se horn
渡輪靠岸的時候，風裡有鹽和剛出爐麵包的味道。
八年沒回來，<ruby=ㄒㄧˋ>汐</ruby>燈鎮還是老樣子。\n只有外婆不在了。
韓嶼 no：踏板很滑，行李給我。……歡迎回來。
曉帆 fsm：%NAME%！這邊這邊！我在碼頭等了三班船！
我：曉帆？你真的當上郵差了啊。
曉帆 sm：全鎮唯一的一個。走吧，我帶妳去郵局。
@bg street_day
@cast 以陽 蘇沐
以陽 fsm：妳就是婆婆的孫女吧？這個拿去，剛出爐的！
蘇沐 sm：別嚇到人家。累了就來店裡坐，第一杯我請。
@bg post_day
@se bell
「慢郵局」。外婆替人保管信件，\n等到寄信人指定的那一天，才把它送出去。
我這趟回來，是為了把它關掉。
@se cat
郵票 no：喵。
一隻貓從櫃檯的抽屜裡探出頭。\n牠的肚子底下，壓著一疊用緞帶綑好的信。
@se paper
@scene cut_in_file=letter.png cut_in_effect=3
一共十封。最上面是外婆的字條——\n<color=#D9688A>「這些就拜託妳了。要親手交給他們。」</color>
曉帆 se：婆婆連我都不讓碰。……妳打算怎麼辦？
* a 我來送。這是外婆交代的。
  曉帆 fsm：我就知道！妳從小就是這樣。
* b 送完這十封，我就回去。
  曉帆 sad：嗯……那我希望它們很難送。
郵票 sm：喵。
就這樣，慢郵局的最後一個夏天開始了。

== prologue_2 kind=prologue chara=1001 number=2 title=十封信 preview=十位收件人，和一座即將熄滅的燈塔。
@bgm daily
@title 序章二 十封信
@bg garden_day
第二天，我照著信封上的名字，把小鎮走了一遍。
@cast 子嵐 景初
子嵐 sm：給我的信？不急，等妳準備好再交給我吧。
景初 se：比起信，妳的臉色更要緊。爬坡請慢一點。
@bg beach_day
程野 no：郵局的門軸在叫吧？……明天我去看看。順路而已。
@bg bookshop_day
知言 sur：……%NAME%？
知言 sm：好久不見。妳八年前借的書，還沒有還喔。
@bgm tender
@bg harbour_dusk
夜舟 sm：最後一位在岬角上。去的話趁現在，\n那盞燈，看一次就少一次了。
@bg lighthouse_dusk
@se chime
我走到小路盡頭時，燈塔正好亮了起來。
予澄 no：這裡不開放參觀。
我：我是慢郵局的人。聽說燈塔要……
予澄 sad：汐燈祭那晚是最後一次。現在的船，不需要燈了。
* a 可是我剛才是看著它走來的。
  予澄 sur：……是嗎。
* b 你一定很捨不得吧。
  予澄 no：沒有人這樣問過我。
予澄 sm：天黑了。下坡的路，我替妳照著。
@bg harbour_night blend
離汐燈祭還有三十天。\n十封信在我的背包裡，輕輕地響。
第一封，要先送給誰呢？
