== 3_common kind=main chara=3 title=少了一味 preview=他怎麼也烤不出師父的海鹽麵包。信裡會有答案嗎？ still=still_3_1 letter=letter_3_1 card=card_3_3
@bgm daily
@title 第一章 少了一味
@bg street_day
以陽 fsm：早安！幫我試吃，第九十九號海鹽麵包！
我：很好吃啊。
以陽 sad：可是跟師父的不一樣。就是少了一點什麼。
--
@bgm daily
@bg post_day
我：你師父留了信，指定「烤失敗一百次之後」送達。
以陽 sur：那不就只差一次？我現在就去失敗！
他衝出門，又折回來，把一袋麵包塞給我。
--
@bgm night
@bg street_night
凌晨四點，第一百爐出爐了。他卻不敢拆信。
以陽 sad：萬一上面寫「你沒有天分」呢？
* a 我每天都想吃你的麵包。
  以陽 shy：每、每天？妳知道這句話很嚴重嗎？
* b 那就烤第一百零一次。
  以陽 fsm：哈哈，說得也是！
--
@bgm tender
@bg street_day
@se paper
「傻小子，食譜沒有少。我只是每一爐都想著你師母。」
以陽 sur：就這樣？想著一個人烤？
他看了我一眼，忽然轉身跑進廚房。
--
@bgm theme
@picture still_3_1
傍晚，他捧著還燙手的麵包，站在郵局門口。
以陽：成功了！一次就成功了！
我：你想著誰烤的？
以陽：……妳先吃啦。吃完我就告訴妳。

== 4_common kind=main chara=4 title=誤點三分鐘 preview=從不誤點的船長，收到一封來自乘客的信。 still=still_4_1 letter=letter_4_1 card=card_4_3
@bgm daily
@title 第一章 誤點三分鐘
@bg harbour_day
韓嶼 se：值勤中不收私人信件。我的休息時間是十二點零五分。
我十二點零六分到，他已經回駕駛室了。
--
@bgm daily
@bg harbour_day
為了送信，我買了一張來回票。
韓嶼 no：暈船就看遠方。……這裡視野最好，站過來。
他沒有看我，船卻開得比平常更穩。
--
@bgm night
@bg harbour_night
韓嶼 sad：我當見習生時，為了準時開船，沒有等一位跑來的老先生。
韓嶼 se：既然那次沒等，之後就不能為任何人破例。
* a 你一直記得他，對吧。
  韓嶼 sad：每一次收起踏板的時候。
* b 規則不是用來處罰自己的。
  韓嶼 sur：……妳說話，比浪還直接。
--
@bgm tender
@bg cafe_day
@se paper
「小船員：多虧沒趕上船，我在候船室遇見了老伴。謝謝你。」
韓嶼 sur：…………
韓嶼 sm：七年。我竟然為了一樁喜事，內疚了七年。
--
@bgm theme
@bg harbour_dusk
那天我去對岸辦事，跑到碼頭時，末班船早該開了。
@picture still_4_1
踏板還在。他站在旁邊，手裡握著懷錶。
韓嶼：誤點三分鐘。原因我會照實寫——在等重要的人。

== 5_common kind=main chara=5 title=蠟筆處方 preview=冷靜的醫師，和一封用蠟筆寫的信。 still=still_5_1 letter=letter_5_1 card=card_5_3
@bgm daily
@title 第一章 蠟筆處方
@bg garden_day
景初 no：下一位。……哪裡不舒服？
我：我是來送信的。
景初 se：那為什麼膝蓋在流血？坐下。
--
@bgm daily
@bg garden_day
信封上畫著一個戴聽診器的火柴人。
景初 sad：是我在大醫院的小病人。我沒等到她出院，就辭職了。
景初 no：先放妳那裡。我還有病人。
--
@bgm night
@bg street_night
深夜，我看見他扶著路燈。額頭燙得嚇人。
景初 se：三十八度七而已。我是醫生，我很清楚。
* a 今晚換我照顧你。
  景初 shy：……我不是個聽話的病人喔。
* b 醫生也可以說難受。
  景初 sad：……有一點，難受。
--
@bgm tender
@bg post_day
@se paper
「白醫生：我會跑步了！你都不睡覺，所以我開藥給你。」
「一、吃糖。二、找一個人陪你看夕陽。」
景初 sm：字真醜。……處方倒是很正確。
--
@bgm theme
@picture still_5_1
退燒那天，診所難得提早掛上了休診牌。
景初：第一項我吃過了。第二項，需要妳協助。
景初：這是長期處方。請不要擅自停藥。

== 6_common kind=main chara=6 title=沒有名字的種子 preview=信封裡沒有信，只有一顆種子。 still=still_6_1 letter=letter_6_1 card=card_6_3
@bgm daily
@title 第一章 沒有名字的種子
@bg garden_day
子嵐 sm：是婆婆寄給我的？搖起來有聲音呢。
信封裡沒有信紙，只滾出一顆黑色的種子。
子嵐 sur：真稀奇。連我也認不得。
--
@bgm daily
@bg street_day
我陪她送花。道歉的，祝壽的，求婚的。
我：妳總是知道別人需要什麼花。那妳自己喜歡哪一種？
子嵐 sur：……咦？我從來沒想過。
--
@bgm tender
@bg garden_dusk
子嵐 sad：我還沒種下它。不知道名字，就不知道怎麼照顧。
子嵐 no：對人也是。看不透的，我就不敢靠近。比如妳。
* a 慢慢認識就好了。
  子嵐 sm：這句話，平常是我對別人說的呢。
* b 不知道才有趣啊。
  子嵐 fsm：呵呵，妳果然是我沒見過的品種。
--
@bgm night
@bg garden_dusk
@weather rain
颱風來的前夕，我們一起把花盆搬進溫室。
淋濕的信封內側，透出一行小字。
「這一盆不准賣，不准送。為妳自己種。」
--
@bgm theme
@picture still_6_1
雨停的早上，她把種子放進土裡，拉著我的手一起覆上。
子嵐：我想到自己喜歡什麼了。
子嵐：等它開花就告訴妳。所以，要每天來喔。

== 7_common kind=main chara=7 title=第一艘船 preview=從沒稱讚過他的爺爺，留下了一把鑰匙。 still=still_7_1 letter=letter_7_1 card=card_7_3
@bgm daily
@title 第一章 第一艘船
@bg post_day
@se knock
程野 no：門修好了。信？老頭寫的就免了，八成又是罵人。
他嘴上這麼說，卻把沒壞的窗戶也修了一遍。
--
@bgm daily
@bg beach_day
船廠裡躺著一艘只完成一半的木船。
程野 se：老頭做到一半就走了。我接手三年，拆了五次。
程野 sad：他從來沒說過我做得好。一次都沒有。
--
@bgm tender
@bg beach_dusk
我幫他扶著木板，直到太陽下山。
程野 no：喂。妳覺得這艘船怎麼樣？
* a 摸起來很溫柔，像你。
  程野 shy：哈？妳、妳眼睛有問題吧！
* b 我想搭它出海。
  程野 sur：……那我得做得再牢一點。
--
@bgm night
@bg beach_night
@se paper
他終於拆了信。裡面是一把鑰匙，和三個字：「最上層。」
櫃子最上層，放著他六歲時釘的小木船。
船底刻著：「吾孫第一艘。甚好。」
--
@bgm theme
@picture still_7_1
下水那天，他的眼睛還有點腫。
程野：是木屑啦！……上來吧，第一個位子是妳的。
程野：以後我造的每一艘，都是。

== 8_common kind=main chara=8 title=最後八小節 preview=他每晚彈同一首曲子，卻總是停在同一個地方。 still=still_8_1 letter=letter_8_1 card=card_8_3
@bgm night
@title 第一章 最後八小節
@bg cafe_night
入夜後的咖啡館，琴聲總在最美的地方停下來。
夜舟 sm：後面沒有了。信也一樣，沒拆的時候最動人。
--
@bgm night
@bg street_night
夜舟 no：那是老師和我合寫的曲子。最後八小節歸她。
夜舟 sad：我忙著巡演，回來時，只趕上她的告別式。
他的手指在欄杆上，無聲地彈著。
--
@bgm tender
@bg beach_night
夜舟 sad：信裡大概就是結尾。彈完，我和她就真的結束了。
* a 曲子結束，還可以再彈一次。
  夜舟 sur：……反覆記號。我居然忘了。
* b 我想聽到最後。
  夜舟 sm：這麼任性的點歌，還是頭一次。
--
@bgm night
@bg cafe_night
@se paper
信封裡是一張五線譜。八個小節，全是空白。
「等你遇見想讓他聽到最後的人，自己寫。」
夜舟 fsm：真是的。到最後還在出作業。
--
@bgm theme
@picture still_8_1
那一晚，琴聲沒有停。
最後一個音落下時，他看的不是琴鍵。
夜舟：作業交了。妳知道這代表什麼吧？

== 9_common kind=main chara=9 title=預付的咖啡 preview=知道全鎮心事的人，從來不說自己的。 still=still_9_1 letter=letter_9_1 card=card_9_3
@bgm daily
@title 第一章 預付的咖啡
@bg cafe_day
@se bell
蘇沐 sm：給我的？先放著吧，三號桌失戀了，我得去續杯。
一整天，我都沒看他坐下來過。
--
@bgm daily
@bg cafe_day
我繫上圍裙幫忙，打破了一個杯子。
蘇沐 se：別動，手給我看。……還好。
蘇沐 sm：杯子有很多個，妳只有一個。
--
@bgm night
@bg cafe_night
我：大家都找你說心事。那你找誰說？
蘇沐 no：我的工作是聽。港口是不會出海的。
* a 港口也需要休息。
  蘇沐 sad：被這麼一說，忽然覺得有點累了。
* b 那我來當你的港口。
  蘇沐 shy：……這句話，可不能隨便對店員說。
--
@bgm tender
@bg cafe_night
@se paper
信裡是一張舊的咖啡券，背面是外婆的字。
「預付一杯，給蘇沐。由我孫女來泡，他必須坐著喝完。」
蘇沐 fsm：婆婆真是……什麼都看在眼裡。
--
@bgm theme
@picture still_9_1
我泡的咖啡又苦又淡。他卻喝得很慢，說了很多話。
蘇沐：原來從這一邊看過去，是這種心情。
蘇沐：可以續杯嗎？明天也是，後天也是。

== 10_common kind=main chara=10 title=收件人是妳 preview=童年玩伴拚命想攔下的，是他自己寫的信。 still=still_10_1 letter=letter_10_1 card=card_10_3
@bgm daily
@title 第一章 收件人是妳
@bg post_day
我：這封寫著「二十五歲的林曉帆收」。
@actor chara_effect=15
曉帆 sur：哇啊！那個查無此人！退件，退件！
--
@bgm daily
@bg lighthouse_day
他載著我送信，一路上拚命聊別的事。
曉帆 fsm：記得嗎？妳以前在這個坡摔倒，是我背妳回去的！
我：是你摔倒，我背你。
--
@bgm tender
@bg beach_dusk
曉帆 sad：妳搬走以後，我每天都去看有沒有妳的信。看著看著，就變成郵差了。
* a 對不起，我該寫信的。
  曉帆 sm：沒關係。本人送達，比信好多了。
* b 我也常常想起你。
  曉帆 shy：等、等一下，我還沒準備好簽收這句。
--
@bgm tender
@bg post_night
@se paper
他認命地拆開信。十歲的字又大又歪。
「長大的我：你跟%NAME%說了沒？還沒的話你很遜。」
曉帆 shy：……被小學生罵了。
--
@bgm theme
@picture still_10_1
第二天傍晚，他站得筆直，手上什麼也沒有拿。
曉帆：限時專送，口信一件！遲到了十五年！
曉帆：我喜歡妳。……請、請簽收。

== 3_commu kind=commu chara=3 title=貓咪麵包 preview=新作品的模特兒是誰？
@bgm daily
@bg street_day
以陽 fsm：新作品！照著郵票的臉做的！
我：旁邊這個笑咪咪的呢？
以陽 shy：那個是非賣品。……我捨不得讓別人買走。

== 4_commu kind=commu chara=4 title=繩結 preview=船長的特別課程。
@bgm daily
@bg harbour_day
韓嶼 no：繞過去，再穿回來。這個結，越拉越緊。
我：那要怎麼解開？
韓嶼 sm：我不打算教。

== 5_commu kind=commu chara=5 title=口袋裡的糖 preview=只給勇敢的病人。
@bgm daily
@bg garden_day
景初 no：手伸出來。檸檬口味。
我：這不是給打完針的小朋友的嗎？
景初 sm：是給努力了一整天的人的。

== 6_commu kind=commu chara=6 title=花語 preview=她總是說下次再告訴妳。
@bgm daily
@bg garden_day
我：上次那朵花的花語，我查到了喔。
子嵐 shy：哎呀。那我就不能再假裝只是多包一枝了。
子嵐 sm：今天這一束，意思也一樣。

== 7_commu kind=commu chara=7 title=剩下的木料 preview=他說只是邊角料。
@bgm daily
@bg beach_day
程野 no：拿去。邊角料做的，丟了可惜。
那是一支髮簪，磨得找不到一根木刺。
程野 shy：才沒有做三個晚上。誰跟妳說的？

== 8_commu kind=commu chara=8 title=四手聯彈 preview=只要按一個鍵就好。
@bgm night
@bg cafe_night
夜舟 sm：坐這裡。妳只要一直按這個鍵。
單調的一個音，被他的和弦接住，忽然成了歌。
夜舟 fsm：看吧。妳只要在，就夠了。

== 9_commu kind=commu chara=9 title=拉花 preview=今天的圖案有點不一樣。
@bgm daily
@bg cafe_day
我：別人的都是葉子，為什麼我的是愛心？
蘇沐 sm：手滑了。
蘇沐 shy：連續二十天都手滑，也是會有的。

== 10_commu kind=commu chara=10 title=繞遠路 preview=郵差最熟悉的路線。
@bgm daily
@bg street_day
我：回郵局不是該左轉嗎？
曉帆 shy：那條路今天……呃，在休息。
曉帆 fsm：走海邊吧！只多二十分鐘！
