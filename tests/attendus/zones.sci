if %t then
  %foncnum_1=who;clear who;
  %foncnum_2=type;clear type;
  %foncnum_3=execstr;clear execstr;
  %foncnum_4=list;clear list;
  %foncnum_5=funptr;clear funptr;
  %foncnum_6=whereis;clear whereis;
  %foncnum_7=predef;clear predef;
  %foncnum_b=list(%foncnum_1,%foncnum_2,%foncnum_3,%foncnum_4,%foncnum_5,%foncnum_6,%foncnum_7);
  clear %foncnum_1 %foncnum_2 %foncnum_3 %foncnum_4 %foncnum_5 %foncnum_6 %foncnum_7;
  %foncnum_c=["who";"type";"execstr";"list";"funptr";"whereis";"predef"];
  %foncnum_w=list();
  %foncnum_m=[];
  for %foncnum_k=1:7
    %foncnum_t=%foncnum_b(%foncnum_k);
    %foncnum_u=type(%foncnum_t)<>130;
    if ~%foncnum_u then
      execstr("%foncnum_u=%foncnum_t<>"+%foncnum_c(%foncnum_k)+";");
    end
    if %foncnum_u then
      %foncnum_w($+1)=%foncnum_t;
      %foncnum_m($+1)=%foncnum_c(%foncnum_k);
    end
  end
  %foncnum_p=predef("names");
  if type(sleep)==13 then
    %foncnum_p($+1)="sleep";
  end
  for %foncnum_k=who("local")'
    if %foncnum_k<>%foncnum_p then
      if type(funptr(%foncnum_k))==10 | whereis(%foncnum_k)<>[] then
        execstr("%foncnum_w($+1)="+%foncnum_k+";clear "+%foncnum_k+";");
        %foncnum_m($+1)=%foncnum_k;
      end
    end
  end
  %foncnum_x=execstr;
  clear %foncnum_b %foncnum_c %foncnum_k %foncnum_t %foncnum_u %foncnum_p;
  function _d=%foncnum_lire()
    _x1=zeros(1,4);
    _x1(1:4)=[ 0 1 2 3 ];
    _y1=zeros(1,3);
    _y1(1:3)=[ -1 0 1 ];
    _z1=zeros(4,3);
    _z1(1:12)=[ -1 0 3 8 0 1 4 9 1 2 5 10 ];
    _x2=zeros(1,4);
    _x2(1:4)=[ 0 1 2 3 ];
    _y2=zeros(1,3);
    _y2(1:3)=[ -1 0 1 ];
    _z2=zeros(4,3);
    _z2(1:12)=[ -1 0 3 8 0 1 4 9 1 2 5 10 ];
    _x3=zeros(1,4);
    _x3(1:4)=[ 0 1 2 3 ];
    _y3=zeros(1,3);
    _y3(1:3)=[ -1 0 1 ];
    _z3=zeros(4,3);
    _z3(1:12)=[ -1 0 3 8 0 1 4 9 1 2 5 10 ];
    _d=list(_x1,_y1,_z1,_x2,_y2,_z2,_x3,_y3,_z3);
  endfunction
  function _s=%foncnum_figure(_d)
    if getscilabmode()<>"NWNI" then
      _fig=scf();
      _fig.anti_aliasing="4x";
      _rang=((1:128)'-64.5)/63.5;
      _blanc=ones(128,1)*[0.97,0.97,0.97];
      _fig.color_map=[parulacolormap(128);_blanc+max(-_rang,0)*([0.13,0.3,0.66]-0.97)+max(_rang,0)*([0.7,0.07,0.15]-0.97);parulacolormap(2);parulacolormap(11);0,0,0;1,1,1];
      subplot(1,3,1);
      _a=gca();
      _x=_d(1);
      _y=_d(2);
      _z=_d(3);
      _z(isinf(_z))=%nan;
      try
        _c=floor((_z/2-(-5))/0.078125)+1;
        _c(_c>128)=128;
        _c(_c<1)=1;
        _c=_c+128;
        _c(isnan(_z))=271;
        Matplot1(_c(:,$:-1:1)',[-0.5,-1.5,3.5,1.5]);
        _a.data_bounds=[-0.5,-1.5;3.5,1.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        colorbar(-10,10,[129,256]);
        _cb=gcf().children(1);
        _cb.y_ticks=tlist(["ticks","locations","labels"],[-10;-5;0;5;10],["-10";"-5";"0";"5";"10"]);
        _a.x_ticks=tlist(["ticks","locations","labels"],[-0.5;0;0.5;1;1.5;2;2.5;3;3.5],["-0.5";"0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1.5;-1;-0.5;0;0.5;1;1.5],["-1.5";"-1";"-0.5";"0";"0.5";"1";"1.5"]);
        _t="carte";
        _a.title.text=_t;
      catch
        warning("foncnum : le champ u n''a pas pu être dessiné : "+lasterror());
      end
      subplot(1,3,2);
      _a=gca();
      _x=_d(4);
      _y=_d(5);
      _z=_d(6);
      _z(isinf(_z))=%nan;
      try
        _c=dsearch(_z,[-%inf 1 %inf]);
        _c(_c>0)=_c(_c>0)+256;
        _c(isnan(_z)|_c==0)=271;
        Matplot1(_c(:,$:-1:1)',[-0.5,-1.5,3.5,1.5]);
        _a.data_bounds=[-0.5,-1.5;3.5,1.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 1 1 ],style=270*ones(1,2));
        for _h=_a.children(1:$-_n)'
          for _p=_h.children'
            if _p.type=="Text" then
              delete(_p);
            end
          end
        end
        colorbar(0,2,[257,258]);
        _cb=gcf().children(1);
        _cb.y_ticks=tlist(["ticks","locations","labels"],(1:1)',msprintf("%g\n",[ 1 ]'));
        _a.x_ticks=tlist(["ticks","locations","labels"],[-0.5;0;0.5;1;1.5;2;2.5;3;3.5],["-0.5";"0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1.5;-1;-0.5;0;0.5;1;1.5],["-1.5";"-1";"-0.5";"0";"0.5";"1";"1.5"]);
        _t="r ≤ 1";
        _a.title.text=_t;
      catch
        warning("foncnum : le champ r n''a pas pu être dessiné : "+lasterror());
      end
      subplot(1,3,3);
      _a=gca();
      _x=_d(7);
      _y=_d(8);
      _z=_d(9);
      _z(isinf(_z))=%nan;
      try
        _c=dsearch(_z,[-%inf 0 1 2 3 4 5 6 7 8 9 %inf]);
        _c(_c>0)=_c(_c>0)+258;
        _c(isnan(_z)|_c==0)=271;
        Matplot1(_c(:,$:-1:1)',[-0.5,-1.5,3.5,1.5]);
        _a.data_bounds=[-0.5,-1.5;3.5,1.5];
        _a.tight_limits="on";
        _a.axes_visible="on";
        _a.box="on";
        _n=size(_a.children,"*");
        contour2d(_x,_y,_z,[ 0 1 2 3 4 5 6 7 8 9 ],style=270*ones(1,10));
        for _h=_a.children(1:$-_n)'
          for _p=_h.children'
            if _p.type=="Text" then
              delete(_p);
            end
          end
        end
        colorbar(0,11,[259,269]);
        _cb=gcf().children(1);
        _cb.y_ticks=tlist(["ticks","locations","labels"],(1:10)',msprintf("%g\n",[ 0 1 2 3 4 5 6 7 8 9 ]'));
        _a.x_ticks=tlist(["ticks","locations","labels"],[-0.5;0;0.5;1;1.5;2;2.5;3;3.5],["-0.5";"0";"0.5";"1";"1.5";"2";"2.5";"3";"3.5"]);
        _a.y_ticks=tlist(["ticks","locations","labels"],[-1.5;-1;-0.5;0;0.5;1;1.5],["-1.5";"-1";"-0.5";"0";"0.5";"1";"1.5"]);
        _t="zones";
        _a.title.text=_t;
      catch
        warning("foncnum : le champ z n''a pas pu être dessiné : "+lasterror());
      end
    end
    _s=list(struct("x",_d(1),"y",_d(2),"z",_d(3)),struct("x",_d(4),"y",_d(5),"z",_d(6)),struct("x",_d(7),"y",_d(8),"z",_d(9)));
  endfunction
  try
    %foncnum_d=%foncnum_lire();
    %foncnum_d=%foncnum_figure(%foncnum_d);
  catch
    %foncnum_r=lasterror(%f);
    %foncnum_e=error;
    for %foncnum_k=1:size(%foncnum_m,"*")
      %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
    end
    clear %foncnum_lire %foncnum_figure %foncnum_d %foncnum_w %foncnum_x %foncnum_k;
    if %foncnum_m<>"error" & %foncnum_m<>"lasterror" then
      clear %foncnum_m %foncnum_r %foncnum_e;
      error(lasterror());
    end
    clear %foncnum_m;
    %foncnum_e(%foncnum_r);
  end
  for %foncnum_k=1:size(%foncnum_m,"*")
    %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
  end
  clear %foncnum_w %foncnum_m %foncnum_x %foncnum_k;
  [u,r,z]=%foncnum_d(:);
  clear %foncnum_lire %foncnum_figure %foncnum_d;
end
